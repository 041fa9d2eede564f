/*
 * Chooses whom a weapon aims at and how large its effect is. The aiming functions go through
 * PickTarget, passing the world method that a hero's skill should use; for a monster's skill that
 * method is ignored and the hero is the target.
 */
#include "skill/weapons/WeaponRules.h"

#include "collision/QuadTreeColliderBox.h"
#include "collision/RectOverlap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "entity/Entity.h"
#include "skill/BaseSkill.h"
#include "skill/ISkillWorld.h"

namespace wg {

namespace {

// Turns a dead entity into null, so callers need a single test.
Entity* Living(Entity* entity) { return entity != nullptr && !entity->IsDead() ? entity : nullptr; }

// A monster's skills aim at the living hero; a hero's take `pick` of the world.
Entity* PickTarget(const BaseSkill& skill, Entity* (ISkillWorld::*pick)()) {
    ISkillWorld* world = ISkillWorld::Current();
    const Entity* owner = skill.owner();
    if (world == nullptr || owner == nullptr) return nullptr;
    // Only the hero is tested for life here; the world's pick is returned as it comes.
    return owner->IsPlayer() ? (world->*pick)() : Living(world->HeroEntity());
}

}  // namespace

// The outer Living covers the world's pick, which PickTarget does not test.
Entity* NearestTarget(const BaseSkill& skill) { return Living(PickTarget(skill, &ISkillWorld::GetNearestEnemy)); }

Entity* RandomTarget(const BaseSkill& skill) { return Living(PickTarget(skill, &ISkillWorld::GetRandomEnemy)); }

Entity* AimAtEnemy(const BaseSkill& skill, SkillTargetType rule) {
    switch (rule) {
        case SkillTargetType::NearestEnemy: return PickTarget(skill, &ISkillWorld::GetNearestEnemy);
        case SkillTargetType::RandomEnemy: return PickTarget(skill, &ISkillWorld::GetRandomEnemyInCamera);
        default: return nullptr;
    }
}

bool IsInCamera(const Entity& entity) {
    const ISkillWorld* world = ISkillWorld::Current();
    if (world == nullptr) return false;
    const eng::Rect camera = world->CameraBound();
    QuadTreeColliderBox* box = entity.gameObject().GetComponent<QuadTreeColliderBox>();
    // An overlap is enough, so an entity partly in view counts. Without a box, its position must
    // lie inside the camera.
    return box != nullptr ? RectsOverlap(box->UpdateAABBRect(), camera)
                          : camera.Contains(entity.transform().position().xy());
}

float RangeScale(const BaseSkill& skill) {
    if (!skill.GetSkillConfig().atkRangeUpAddition) return 1.0f;
    // Additions totalling 0.25 give a factor of 1.25.
    return 1.0f + skill.GetAllAdditionCount(AdditionType::AtkRangeUpPercent);
}

}  // namespace wg
