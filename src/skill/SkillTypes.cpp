#include "skill/SkillTypes.h"

#include "engine/scene/GameObject.h"
#include "skill/BaseSkill.h"
#include "skill/weapons/SkillBirdBoom.h"
#include "skill/weapons/SkillLightingRing.h"
#include "skill/weapons/SkillMagicCircle.h"
#include "skill/weapons/SkillMeteorite.h"
#include "skill/weapons/SkillSkeletonBomb.h"
#include "skill/weapons/SkillWhip.h"

namespace wg {

namespace {

template <class Skill>
BaseSkill& Create(eng::GameObject& skillNode) {
    return skillNode.AddComponent<Skill>();
}

}  // namespace

// The weapon behaviours join this table as they are written; until then their
// types run the base loop, which fires nothing visible.
SkillFactory GetSkillType(SkillEnum skillEnum) {
    switch (skillEnum) {
        case SkillEnum::Whip: return &Create<Skill_Whip>;
        case SkillEnum::LightingRing: return &Create<Skill_LightingRing>;
        case SkillEnum::Meteorite: return &Create<Skill_Meteorite>;
        case SkillEnum::MagicCircle: return &Create<Skill_MagicCircle>;
        case SkillEnum::SkeletonBomb: return &Create<Skill_SkeletonBomb>;
        case SkillEnum::BirdBoom: return &Create<Skill_BirdBoom>;
        default: return &Create<BaseSkill>;
    }
}

bool IsKnownSkillType(SkillEnum skillEnum) {
    const int value = static_cast<int>(skillEnum);
    return value >= static_cast<int>(SkillEnum::Whip) && value <= static_cast<int>(SkillEnum::Magnet);
}

}  // namespace wg
