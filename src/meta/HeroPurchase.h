#pragma once
// What the hero screens sell: unlocking, waking up, and rolling wake-up attributes,
// plus the rewards of the two rewarded ads of the wake-up screens. Each priced
// action checks the hero's state and slot first and takes no price when it cannot
// apply; a short balance shows the currency's shortage reaction. Each returns
// whether it took effect.
#include <string_view>

#include "types/CurrencyType.h"

namespace wg::HeroPurchase {

inline constexpr std::string_view kWakeUpFreeFragmentPanel = "WakeUP_Panel";
// The free-fragment ad is offered this many times per account.
inline constexpr int kMaxWakeUpFreeFragmentClaims = 2;
inline constexpr CurrencyCount kWakeUpFreeFragments{CurrencyType::Fragment, 25};

// A found hero of the Currency unlock type, for its configured price.
bool UnlockByCurrency(std::string_view heroId);
// After a successful hero share, for a found hero of the Share unlock type.
bool UnlockByShare(std::string_view heroId);
// An unlocked hero. Short of fragments, the free-fragment offer opens while it has
// been claimed fewer than kMaxWakeUpFreeFragmentClaims times.
bool WakeUp(std::string_view heroId);
// Rolls an empty slot of a woken-up hero (fragment kind of roll).
bool Appraise(std::string_view heroId, int slot);
// Rerolls a filled slot of a woken-up hero.
bool ResetByCoin(std::string_view heroId, int slot);
bool ResetByFragment(std::string_view heroId, int slot);

// The probability-up ad was watched to its reward.
void GainProbabilityUp();
// The free-fragment ad was watched to its reward.
void GainWakeUpFreeFragments();

}  // namespace wg::HeroPurchase
