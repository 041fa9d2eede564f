#pragma once
// "Limit_Panel": a free claim of one currency for a rewarded video or a share.
// Offers with a daily limit show today's claims of that currency and refuse a
// claim once the limit is reached; every claim counts toward it.
//
// Template layout: Window/Title, Window/CoinPic, Window/Icon, Window/Icon/AmountText,
// Window/DescText, Window/CountText, Window/ClaimBtn (with AdIcon), Window/GiveUpBtn.
#include <string_view>

#include "meta/UILimitData.h"
#include "ui/offers/RewardedPanel.h"

namespace wg {

class UILimit : public RewardedPanel {
public:
    static constexpr std::string_view kCountFormat = "每日次数({0}/{1})";
    static constexpr std::string_view kLimitReachedText = "今日达上限";
    static constexpr std::string_view kShareText = "分享好友";
    static constexpr std::string_view kWatchText = "领取";

    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;

private:
    void OnClaimBtn();
    void OnGiveUpBtn() { CloseUI(); }
    void OnClaimed();
    void ShowClaimButton(bool enabled);

    UILimit_UIData data_;
};

}  // namespace wg
