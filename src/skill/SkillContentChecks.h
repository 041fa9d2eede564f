#pragma once
// Content rules of the skills and of the super weapons offered for a try.
#include "config/ContentCheck.h"

namespace wg {

// Synthesis partners, damage ranges and per-level additions of every skill.
void CheckSkillContent(const ContentCheck& check);
// The super weapons the start offer lends.
void CheckSuperWeaponTestContent(const ContentCheck& check);

}  // namespace wg
