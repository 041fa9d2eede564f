#pragma once
// Content rules of the heroes and of the wake-up attribute pool.
#include "config/ContentCheck.h"

namespace wg {

// Starting skills, stat additions, prices and unlock ways of every hero.
void CheckHeroContent(const ContentCheck& check);
// The attributes the wake-up rolls draw from.
void CheckWakeUpPoolContent(const ContentCheck& check);

}  // namespace wg
