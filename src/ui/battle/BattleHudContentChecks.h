#pragma once
// Content rules for the battle screen: every monster's portrait animation
// (`enemyIconAnim`, shown on the boss bar and the boss tip) exists and holds
// the state the portrait plays.
#include "config/ContentCheck.h"

namespace wg {

void CheckBossPortraitContent(const ContentCheck& check);

}  // namespace wg
