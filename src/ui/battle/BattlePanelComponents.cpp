/*
 * Ties the battle's panels, and the smaller widgets placed inside them, to the strings that
 * templates use. The widgets matter as much as the panels: CardInfo, CombinItem, LvItem and
 * LvUpInfoView fetch a SkillIcon from a child node by type and quietly leave the picture out when
 * the node has none. The health bars, boss portrait and other parts of the main battle screen are
 * registered apart from these, in RegisterBattleHudComponents.
 */
#include "ui/battle/BattlePanelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/battle/CardInfo.h"
#include "ui/battle/CombinItem.h"
#include "ui/battle/LvItem.h"
#include "ui/battle/LvUpInfoView.h"
#include "ui/battle/SkillIcon.h"
#include "ui/battle/SuperWeaponTestItem.h"
#include "ui/battle/UIAttribute.h"
#include "ui/battle/UIChest.h"
#include "ui/battle/UICombinList.h"
#include "ui/battle/UIGameOver.h"
#include "ui/battle/UILoopAD.h"
#include "ui/battle/UILvUp.h"
#include "ui/battle/UINewSkill.h"
#include "ui/battle/UIResult.h"
#include "ui/battle/UIReward.h"
#include "ui/battle/UISuperRelife.h"
#include "ui/battle/UISuperWeaponTest.h"
#include "ui/battle/UISuperWeaponTip.h"

namespace wg {

// In each entry the string equals the class name; templates depend on the string, so renaming a
// class must not change it unnoticed.
void RegisterBattlePanelComponents(eng::ComponentRegistry& registry) {
    registry.Register<SkillIcon>("SkillIcon");
    registry.Register<CardInfo>("CardInfo");
    registry.Register<LvItem>("LvItem");
    registry.Register<LvUpInfoView>("LvUpInfoView");
    registry.Register<UILvUp>("UILvUp");
    registry.Register<UINewSkill>("UINewSkill");
    registry.Register<UIGameOver>("UIGameOver");
    registry.Register<UIResult>("UIResult");
    registry.Register<UILoopAD>("UILoopAD");
    registry.Register<UIAttribute>("UIAttribute");
    registry.Register<UIChest>("UIChest");
    registry.Register<UIReward>("UIReward");
    registry.Register<SuperWeaponTestItem>("SuperWeaponTestItem");
    registry.Register<UISuperRelife>("UISuperRelife");
    registry.Register<UISuperWeaponTest>("UISuperWeaponTest");
    registry.Register<UISuperWeaponTip>("UISuperWeaponTip");
    registry.Register<CombinItem>("CombinItem");
    registry.Register<UICombinList>("UICombinList");
}

}  // namespace wg
