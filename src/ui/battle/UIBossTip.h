#pragma once
// "BoosTip_Panel": the level's final boss — its portrait (a black silhouette
// until the player has beaten it once in this level), how often it was
// beaten, and the time left until it comes. Opening it pauses the run; its
// close raises BattleEvent::OnBossTipClose, on which the battle scene goes on.
//
// Template layout: Window/BossImg (LevelBossIcon), Window/KillCountText,
// Window/CountDownTime, Window/CloseBtn.
#include <string>

#include "battle/BattlePanelNames.h"
#include "ui/UIBase.h"

namespace wg {

inline constexpr std::string_view kBossComingPrefix = "距离Boss降临：";
// Where a player (or a scripted run) taps to close the tip.
inline constexpr std::string_view kBossTipCloseButton = "BoosTip_Panel/Window/CloseBtn";

class UIBossTip : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;
    void OnClose() override;

protected:
    void Awake() override;

private:
    void OnCloseBtnClick();

    BossTipData curUIData_;
    std::string monsterId_;
    std::string levelId_;
};

}  // namespace wg
