/*
 * Ties the component types of the battle screen to the strings that templates use for them. BossHP
 * looks up ColorHpSlider and LevelBossIcon on child nodes and skips a part it doesn't find, so
 * these widgets need their entry as much as the panels do.
 */
#include "ui/battle/BattleHudComponents.h"

#include "ui/battle/BossHP.h"
#include "ui/battle/ColorHpSlider.h"
#include "ui/battle/LevelBossIcon.h"
#include "ui/battle/PlayerExpBar.h"
#include "ui/battle/PlayerHpBar.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UIBlack.h"
#include "ui/battle/UIBossTip.h"
#include "ui/battle/UIDoubleSpeedTip.h"

namespace wg {

void RegisterBattleHudComponents(eng::ComponentRegistry& registry) {
    registry.Register<ColorHpSlider>("ColorHpSlider");
    registry.Register<LevelBossIcon>("LevelBossIcon");
    registry.Register<BossHP>("BossHP");
    registry.Register<PlayerHpBar>("PlayerHpBar");
    registry.Register<PlayerExpBar>("PlayerExpBar");
    registry.Register<UIBattle>("UIBattle");
    registry.Register<UIBossTip>("UIBossTip");
    registry.Register<UIDoubleSpeedTip>("UIDoubleSpeedTip");
    registry.Register<UIBlack>("UIBlack");
}

}  // namespace wg
