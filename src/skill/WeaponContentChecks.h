#pragma once
// Content rules of the weapons' templates and level lists, and of the skills
// monsters hold.
#include "config/ContentCheck.h"

namespace wg {

// Every weapon level above the first adds something; bullet weapons shoot a
// template that carries a bullet, its box and, when it flies, a movement.
void CheckWeaponContent(const ContentCheck& check);
// Every skill a monster holds names a skill record.
void CheckMonsterSkillContent(const ContentCheck& check);

}  // namespace wg
