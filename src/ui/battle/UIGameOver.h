#pragma once
// "GameOver_Panel": victory or defeat, with one ad revive per battle, over
// the account's cumulative reward bars (read-only). The confirm ends the run
// (paying it into the account once) and opens the result screen.
//
// Template layout: Window/Victory, Window/Defeat, Window/ReliveBtn (with
// AdMark), Window/ConfirmBtn, Window/Cumulative (bars with a
// CumulativeRewardBar).
#include <string_view>

#include "ui/UIBase.h"
#include "ui/battle/BattleRewardVideo.h"

namespace wg {

class UIGameOver : public UIBase {
public:
    static constexpr std::string_view kReliveDesc = "角色复活";

    void OnOpen(const std::any& uiData) override;

    void OnReliveBtnClick();
    void OnConfirmResultBtnClick();

protected:
    void Awake() override;

private:
    void RefreshView();
    void OnReliveWatched();
    BattleRewardVideo video_;
};

}  // namespace wg
