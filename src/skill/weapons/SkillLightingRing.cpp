/*
 * Places one flash for each shot of the burst that Skill_Bullet runs. StrikePoint turns the
 * config's aim rule into a position or nothing, and Fire puts a pooled effect there, sized by
 * RangeScale. The base spends the shot before calling Fire, so one without a strike point is lost.
 */
#include "skill/weapons/SkillLightingRing.h"

#include <optional>

#include "entity/Entity.h"
#include "skill/ISkillWorld.h"
#include "skill/effects/SkillEffectLightingRing.h"
#include "skill/weapons/SkillShots.h"
#include "skill/weapons/WeaponRules.h"

namespace wg {

namespace {

// Empty means no strike. It is asked once per shot, so the shots of a delayed burst can land on
// different targets.
std::optional<eng::Vec3> StrikePoint(const BaseSkill& skill, const Entity& owner) {
    const SkillTargetType rule = skill.GetSkillConfig().targetType;
    switch (rule) {
        case SkillTargetType::NearestEnemy:
        case SkillTargetType::RandomEnemy: {
            const Entity* target = AimAtEnemy(skill, rule);
            if (target == nullptr || !IsInCamera(*target)) return std::nullopt;
            return target->transform().position();
        }
        case SkillTargetType::OwnerDir: return owner.transform().position();
        default: return eng::Vec3{};
    }
}

}  // namespace

void Skill_LightingRing::Fire() {
    Entity* o = owner();
    ISkillWorld* world = ISkillWorld::Current();
    if (o == nullptr || world == nullptr) return;
    const std::optional<eng::Vec3> at = StrikePoint(*this, *o);
    // Leaves before the pool is touched, so no effect is taken without a place to put it.
    if (!at) return;
    SkillEffect_LightingRing* flash = TakeEffect<SkillEffect_LightingRing>(*this, world->EffectLayer());
    if (flash == nullptr) return;
    flash->transform().SetPosition(*at);
    const float range = RangeScale(*this);
    flash->transform().SetLocalScale({range, range, range});
    flash->Init(*o, *this, poolName());
    PlaySkillAudio(false);
}

}  // namespace wg
