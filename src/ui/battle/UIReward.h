#pragma once
// The generic reward panel, opened under several names ("DoubleReward_Panel",
// "Change_Panel") with a UIReward_UIData: a plain claim, paid with its cost
// when it has one, and an ad claim worth the reward times its ratio.
//
// Template layout: Window/RewardIcon (SkillIcon), Window/LeftBtn (the paid
// claim; may be absent), Window/NormalBtn, Window/WatchAdBtn, Window/CloseBtn.
#include "meta/UIRewardData.h"
#include "ui/UIBase.h"
#include "ui/battle/BattleRewardVideo.h"

namespace wg {

class UIReward : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;

    void OnNormalRewardClick();
    void OnWatchAdRewardClick();

protected:
    void Awake() override;

private:
    void OnWatched();
    void Pay(const CurrencyCount& reward, bool byAd);
    // A paid exchange names its price on its button.
    void ShowCost();
    void FloatCost(const CurrencyCount& cost);
    void OnCloseBtn() { CloseUI(); }

    UIReward_UIData curUIData_;
    CurrencyCount curRewardCount_;
    BattleRewardVideo video_;
};

}  // namespace wg
