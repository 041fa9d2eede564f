#pragma once
// "ShareBouncePlus_Panel": offers lucky dice for sharing the battle's
// recording. Sharing pays only when the share went through; without a finished
// recording the share fails and the panel stays, paying nothing. Either button
// closes the panel before its callback runs; a closing panel takes no taps, so
// at most one of the two callbacks ever runs.
//
// Template layout: Window/CountText, Window/ShareBtn, Window/GiveUpBtn.
#include <string_view>

#include "meta/UIShareBounceData.h"
#include "types/CurrencyType.h"
#include "ui/UIBase.h"

namespace wg {

class UIShareBouncePlus : public UIBase {
public:
    // The count text counts today's video shares down from this.
    static constexpr int kDailyBonusCount = 5;
    static constexpr std::string_view kCountFormat = "奖励次数:{0} / 5";
    static constexpr CurrencyCount kBonus{CurrencyType::RandomCoupon, 10};
    static constexpr std::string_view kShareDesc = "结算一键分享";

    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnShareBtn();
    void OnGiveUpBtn();
    void OnShared();

    UIShareBounce_UIData data_;
};

}  // namespace wg
