#pragma once
// "Idle_Panel": the idle reward as it fills over three hours. A claim takes the
// share filled at the tap; the ad claim pays double once the video is verified.
//
// Template layout: Window/TimeText, Window/CoinBar, Window/CoinText,
// Window/FragmentBar, Window/FragmentText, Window/ClaimBtn, Window/AdClaimBtn,
// Window/CloseBtn. The bars are filled Images.
#include <string_view>

#include "ui/offers/RewardedPanel.h"

namespace wg {

class UIIdle : public RewardedPanel {
public:
    static constexpr std::string_view kFillingFormat = "{0}后奖励达到最大值";
    static constexpr std::string_view kFullText = "当前奖励达到最大值";
    static constexpr std::string_view kWatchAdDesc = "放置奖励";

    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    void OnClaimBtn();
    void OnAdClaimBtn();
    void OnCloseBtn() { CloseUI(); }
    float ProgressNow() const;

    float sinceRefresh_ = 0.0f;  // real seconds
    bool filling_ = false;
};

}  // namespace wg
