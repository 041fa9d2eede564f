#pragma once
// The idle reward: it fills from the last claim over three hours, and a claim
// pays the filled share of the room's idle amounts (double after an ad).
#include <cstdint>

#include "meta/RoomActConfig.h"
#include "types/CurrencyType.h"

namespace wg::IdleReward {

inline constexpr std::int64_t kFullSeconds = 3 * 3600;

// 0 to 1; a clock that stands before the last claim reads 0.
float Progress(std::int64_t now, std::int64_t idleRewardTime);
// Seconds until the reward is full, never below 0.
std::int64_t SecondsToFull(std::int64_t now, std::int64_t idleRewardTime);
// The full amount of `type` (the last entry of that type wins; 0 without one).
int FullAmount(const RoomActConfig& room, CurrencyType type);
// What a claim at `progress` pays of `type`, floored.
int Payout(const RoomActConfig& room, CurrencyType type, float progress, bool watchedAd);
// Restarts the clock, pays both currencies, says "已领取" and asks the room to
// refresh its offers.
void Gain(float progress, bool watchedAd);

}  // namespace wg::IdleReward
