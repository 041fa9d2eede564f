/*
 * Keeps an object on an entity's position, or its fire position, while the battle is in play.
 */
#include "skill/bullet/FollowPlayer.h"

#include "battle/BattleManager.h"
#include "engine/scene/Transform.h"
#include "entity/Entity.h"
#include "skill/ISkillWorld.h"

namespace wg {

void FollowPlayer::InitFollowEntity(Entity& entity) {
    hasSetFollowEntity_ = true;
    followEntity_ = entity;
    // Places the object at once instead of waiting for the next update.
    Follow();
}

void FollowPlayer::Start() {
    // An entity given before Start takes precedence over the default hero.
    if (hasSetFollowEntity_) return;
    if (ISkillWorld* world = ISkillWorld::Current()) followEntity_ = world->HeroEntity();
}

void FollowPlayer::Update() {
    const BattleManager* battle = BattleManager::Instance();
    if (battle != nullptr && battle->IsInPlay()) Follow();
}

void FollowPlayer::Follow() {
    const Entity* entity = followEntity_.Get();
    if (entity == nullptr) return;
    transform().SetPosition(followFirePos ? entity->GetFirePos() : entity->transform().position());
}

}  // namespace wg
