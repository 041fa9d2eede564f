#pragma once
// "LoopAD_Panel": the start-of-battle offer of one skill for a rewarded
// video. However it closes, the run's start goes on.
//
// Template layout: Window/Icon (SkillIcon), Window/DescText, Window/GetSkillBtn
// (with AdMark), Window/CloseBtn.
#include <string_view>

#include "ui/UIBase.h"
#include "ui/battle/BattleRewardVideo.h"

namespace wg {

class UILoopAD : public UIBase {
public:
    static constexpr std::string_view kWatchAdDesc = "战斗开始时戒指获取";

    void OnOpen(const std::any& uiData) override;

    void OnGetSkillBtnClick();
    void OnCloseBtnClick();

protected:
    void Awake() override;

private:
    void OnWatched();
    void CloseAndStart();

    BattleRewardVideo video_;
};

}  // namespace wg
