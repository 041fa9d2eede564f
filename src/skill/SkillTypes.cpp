/*
 * Turns a skill type into a function that attaches the matching behaviour to a node. Choosing and
 * creating are separate steps: the lookup creates nothing, and the caller runs the returned
 * function on its own node.
 */
#include "skill/SkillTypes.h"

#include "engine/scene/GameObject.h"
#include "skill/BaseSkill.h"
#include "skill/weapons/SkillBirdBoom.h"
#include "skill/weapons/SkillBullet.h"
#include "skill/weapons/SkillBulletAngle.h"
#include "skill/weapons/SkillFrozen.h"
#include "skill/weapons/SkillLightingRing.h"
#include "skill/weapons/SkillMagicCircle.h"
#include "skill/weapons/SkillMagicElves.h"
#include "skill/weapons/SkillMagnet.h"
#include "skill/weapons/SkillMeteorite.h"
#include "skill/weapons/SkillShield.h"
#include "skill/weapons/SkillSkeletonBomb.h"
#include "skill/weapons/SkillWhip.h"

namespace wg {

namespace {

// Each instantiation is a plain function with the same signature, so its address fits SkillFactory
// without any captured state. Skill must derive from BaseSkill for the returned reference to
// convert.
template <class Skill>
BaseSkill& Create(eng::GameObject& skillNode) {
    return skillNode.AddComponent<Skill>();
}

}  // namespace

// One row per behaviour class; a type without one runs the base loop, which
// fires nothing visible.
SkillFactory GetSkillType(SkillEnum skillEnum) {
    switch (skillEnum) {
        case SkillEnum::Bullet: return &Create<Skill_Bullet>;
        case SkillEnum::BulletAngle: return &Create<Skill_BulletAngle>;
        case SkillEnum::FrozenBow: return &Create<Skill_Frozen>;
        case SkillEnum::MagicElves: return &Create<Skill_MagicElves>;
        case SkillEnum::Shield: return &Create<Skill_Shield>;
        case SkillEnum::Magnet: return &Create<Skill_Magnet>;
        case SkillEnum::Whip: return &Create<Skill_Whip>;
        case SkillEnum::LightingRing: return &Create<Skill_LightingRing>;
        case SkillEnum::Meteorite: return &Create<Skill_Meteorite>;
        case SkillEnum::MagicCircle: return &Create<Skill_MagicCircle>;
        case SkillEnum::SkeletonBomb: return &Create<Skill_SkeletonBomb>;
        case SkillEnum::BirdBoom: return &Create<Skill_BirdBoom>;
        default: return &Create<BaseSkill>;
    }
}

// A range test that relies on the enum running without gaps from Whip (1) to Magnet (12): 0 and 13
// are unknown. A type added after Magnet needs this upper bound moved as well as a row in the
// switch above.
bool IsKnownSkillType(SkillEnum skillEnum) {
    const int value = static_cast<int>(skillEnum);
    return value >= static_cast<int>(SkillEnum::Whip) && value <= static_cast<int>(SkillEnum::Magnet);
}

}  // namespace wg
