#pragma once
// "Result_Panel": the totals of the ended run, its damage table per weapon
// (highest damage per second first, filler rows down to the table's foot), the
// ad-doubled payout, the share of the run's recording and the return to the
// lobby. Once the cross-fade has ended, a day's first video shares are
// offered with a bonus ("ShareBouncePlus_Panel").
//
// Template layout: Window/TitleText, Window/FragmentCountText,
// Window/CoinCountText, Window/TimeText, Window/LvText, Window/KillEnemyCountText,
// Window/Table (its height is the table's room) with Window/Table/Row (the
// row template, hidden: Content/Icon (SkillIcon), Content/NameText,
// Content/LvText, Content/TotalHurtText, Content/LifeTimeText,
// Content/PerHurtText), Window/WatchAdBtn, Window/RecordShareBtn,
// Window/ReturnBtn.
#include <string_view>

#include "types/CurrencyType.h"
#include "ui/UIBase.h"
#include "ui/battle/BattleRewardVideo.h"

namespace wg {

struct WeaponHurtData;

class UIResult : public UIBase {
public:
    static constexpr std::string_view kDoubleDesc = "结算双倍奖励";
    static constexpr std::string_view kRatioFormat = "{0} x{1}";
    static constexpr float kRowHeight = 64.0f;  // reference pixels
    static constexpr std::string_view kShareDesc = "结算按钮分享";
    static constexpr CurrencyCount kShareReward{CurrencyType::RandomCoupon, 5};
    // The share button shows from this many video shares a day on.
    static constexpr int kShareBtnMinVideoShares = 5;
    // The bonus panel is offered while the day has at most this many.
    static constexpr int kBonusMaxVideoShares = 1;

    void OnOpen(const std::any& uiData) override;

    void OnWatchAdDoubleRewardBtnClick();
    void OnRecordShareBtnClick();
    void OnReturnMainSceneBtnClick();
    // After the cross-fade: the share button, and the bonus panel on a day's first shares.
    void CheckShareBounce();

    int watchAdRatio() const { return watchAdRatio_; }

protected:
    void Awake() override;

private:
    void RefreshView();
    void InitTitle();
    void InitTotalResult();
    void InitSkillHurt();
    void ShowRow(eng::GameObject& row, const WeaponHurtData* data);
    void DoubleReward();
    void InitShareVideoBtn();
    void OnRecordShared();

    int watchAdRatio_ = 1;
    BattleRewardVideo video_;
    bool leaving_ = false;
};

}  // namespace wg
