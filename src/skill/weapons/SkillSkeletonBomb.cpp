/*
 * Sends one pooled skeleton per call from the owner's position after an enemy. The effect is
 * handed the target entity itself, not just a point.
 */
#include "skill/weapons/SkillSkeletonBomb.h"

#include "entity/Entity.h"
#include "skill/ISkillWorld.h"
#include "skill/effects/SkillEffectSkeletonBomb.h"
#include "skill/weapons/SkillShots.h"
#include "skill/weapons/WeaponRules.h"

namespace wg {

void Skill_SkeletonBomb::OnCreate() { LoadEffectPool(EffectPoolLayer::Entity, /*preloadCount=*/1, /*capacity=*/2); }

void Skill_SkeletonBomb::Fire() {
    Entity* o = owner();
    ISkillWorld* world = ISkillWorld::Current();
    if (o == nullptr || world == nullptr) return;
    Entity* target = AimAtEnemy(*this, GetSkillConfig().targetType);
    // Aiming comes before taking from the pool, so a shot without an enemy leaves no activated
    // skeleton in the scene.
    if (target == nullptr) return;
    SkillEffect_SkeletonBomb* skeleton = TakeEffect<SkillEffect_SkeletonBomb>(*this, world->SummonLayer());
    if (skeleton == nullptr) return;
    skeleton->transform().SetPosition(o->transform().position());
    skeleton->Init(*o, *this, poolName());
    skeleton->MoveToEnemy(*target);
}

}  // namespace wg
