#pragma once
// Content rules of the pickups and of the battle-wide settings that name them.
#include "config/ContentCheck.h"

namespace wg {

// Items' skills, boss arenas, boss spawns, extra drops and coin value steps.
void CheckBattleItemContent(const ContentCheck& check);
// The chest, fragment and start-offer ids of the battle settings.
void CheckBattleConfigContent(const ContentCheck& check);

}  // namespace wg
