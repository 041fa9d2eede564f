#include "skill/SkillTypes.h"

#include "engine/scene/GameObject.h"
#include "skill/BaseSkill.h"

namespace wg {

namespace {

template <class Skill>
BaseSkill& Create(eng::GameObject& skillNode) {
    return skillNode.AddComponent<Skill>();
}

}  // namespace

// The weapon behaviours join this table as they are written; until then their
// types run the base loop, which fires nothing visible.
SkillFactory GetSkillType(SkillEnum /*skillEnum*/) { return &Create<BaseSkill>; }

bool IsKnownSkillType(SkillEnum skillEnum) {
    const int value = static_cast<int>(skillEnum);
    return value >= static_cast<int>(SkillEnum::Whip) && value <= static_cast<int>(SkillEnum::Magnet);
}

}  // namespace wg
