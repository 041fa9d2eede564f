#pragma once
// Content rules of the monsters as combatants and of the buffs skills carry.
#include "config/ContentCheck.h"

namespace wg {

// Each monster's numbers, and a template that can carry it: an Enemy with its
// body box on the Enemy layer and an animation switcher whose clips hold the
// front and back walks, the shadow and picture it names.
void CheckMonsterTemplateContent(const ContentCheck& check);
// Every buff a skill's hits carry: a known kind, a duration, its effect template.
void CheckBuffContent(const ContentCheck& check);

}  // namespace wg
