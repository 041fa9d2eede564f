#pragma once
// "RinsFree_Panel": one free level of the ring prop for a rewarded video while
// its window runs. Template: Window/CountDown, Window/ClaimBtn, Window/GiveUpBtn.
//
// "WakeUp_Show" (UIWakeUpShow_UIData): tells of waking heroes up and leads to
// the hero tab. Template: Backdrop (a button), Window/GoBtn.
#include <string_view>

#include "meta/OfferPanelData.h"
#include "ui/offers/RewardedPanel.h"

namespace wg {

class UIRinsFree : public RewardedPanel {
public:
    static constexpr std::string_view kWatchAdDesc = "大厅界面复制戒指";
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnClaimBtn();
    void OnGiveUpBtn() { CloseUI(); }
};

class UIWakeUpShow : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnBackdrop();
    void OnGoBtn();

    UIWakeUpShow_UIData data_;
};

}  // namespace wg
