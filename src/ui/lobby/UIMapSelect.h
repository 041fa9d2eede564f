#pragma once
// "MapSelect_Panel": one row per level step (its Normal and Hard variant),
// in ascending step order. A row shows the step's name and ground picture,
// a lock over each variant not yet open, its boss button and its help
// button ("MapTip_Panel"). Entering an open variant sets the battle's level
// and opens the hero choice; closing raises OnRoleSelectPanelClose.
//
// Template layout: Window/CloseBtn, Window/List/Viewport/Content holding the row
// template "Item" (inactive), whose MapSelectItem finds its own parts.
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "meta/HeroPanelData.h"
#include "meta/LevelConfig.h"
#include "ui/UIBase.h"

namespace wg {

inline constexpr std::string_view kMapTipPanel = "MapTip_Panel";

// One step of the level choice. Layout: Bg, Name, BossBtn, HelpBtn,
// NormalBtn (Lock), HardBtn (Lock).
class MapSelectItem : public eng::Component {
public:
    // `configs` maps each difficulty to its record; the records outlive the row.
    void Init(std::map<LevelDifficulty, const LevelConfig*> configs);

protected:
    void Awake() override;

private:
    void OnNormalBtn() { Enter(LevelDifficulty::Normal); }
    void OnHardBtn() { Enter(LevelDifficulty::Hard); }
    void OnBossBtn();
    void OnHelpBtn();
    void Enter(LevelDifficulty difficulty);
    const LevelConfig* Config(LevelDifficulty difficulty) const;

    std::map<LevelDifficulty, const LevelConfig*> configs_;
};

class UIMapSelect : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;
    void OnClose() override;

protected:
    void Awake() override;

private:
    void OnCloseBtn() { CloseUI(); }

    std::vector<eng::Handle<eng::GameObject>> rows_;
};

// Enters the battle on the chosen level with the hero last played: what the
// hero choice does when its panel cannot open.
void EnterBattleWithLastHero();

}  // namespace wg
