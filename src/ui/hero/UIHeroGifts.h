#pragma once
// Small hero panels.
//
// "WakeUP_Panel" (UIWakeUpFreeFragment): free wake-up fragments for a rewarded
// video. "RateUp_Panel" (UIRateUp): better wake-up odds for a rewarded video.
// Both: Window/WatchBtn, Window/CloseBtn.
//
// "HeroReward_Panel" (UIHeroReward, hero id): a hero gained from a reward.
// Window/Figure, Window/Info (a RoleInfo), Window/ConfirmBtn.
#include "ui/offers/RewardedPanel.h"

namespace wg {

class UIWakeUpFreeFragment : public RewardedPanel {
protected:
    void Awake() override;

private:
    void OnWatchBtn();
    void OnCloseBtn() { CloseUI(); }
};

class UIRateUp : public RewardedPanel {
public:
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnWatchBtn();
    void OnCloseBtn() { CloseUI(); }
};

class UIHeroReward : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnConfirmBtn() { CloseUI(); }
};

}  // namespace wg
