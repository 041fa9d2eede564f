#pragma once
// A battle purchase paid in lucky dice: spent when the account holds them,
// otherwise the message panel offers a rewarded video, after which the same
// action runs and the view is reported for the place.
#include <functional>
#include <string_view>

namespace wg {

namespace BattleDiceOffer {

inline constexpr std::string_view kMsg = "缺少道具幸运骰子，是否通过广告立即获得奖励";
inline constexpr std::string_view kTip = "(可在大厅提前配置道具数量不中断战场体验)";
inline constexpr std::string_view kWatchAdDesc = "战场补充骰子";

// Runs `action` at once after spending `dice`, or after a completed ad.
void SpendOrWatchAd(int dice, std::function<void()> action);

}  // namespace BattleDiceOffer
}  // namespace wg
