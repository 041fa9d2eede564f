#pragma once
// Kinds of skills are data: a config's skill type picks the behaviour class
// that runs it (passive configs run as PassiveSkill whatever their type).
#include "skill/SkillEnum.h"

namespace eng {
class GameObject;
}

namespace wg {

class BaseSkill;

// Adds the behaviour component to the skill's node.
using SkillFactory = BaseSkill& (*)(eng::GameObject& skillNode);

// The behaviour class of a skill type; a plain BaseSkill for a type without one.
SkillFactory GetSkillType(SkillEnum skillEnum);
// Whether the value names a skill type (others run the plain base loop).
bool IsKnownSkillType(SkillEnum skillEnum);

}  // namespace wg
