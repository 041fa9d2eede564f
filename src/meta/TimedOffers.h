#pragma once
// The room's timed offers as the room shows them after battles and on its side
// icons: which are due, what showing one records, and the claim each opens.
// Claims that pay go through the free-claim panel or the offer's own panel.
#include <cstdint>
#include <string_view>
#include <vector>

#include "types/CurrencyType.h"

namespace wg::TimedOffers {

inline constexpr CurrencyCount kCouponOffer{CurrencyType::RandomCoupon, 15};
inline constexpr CurrencyCount kCoinOffer{CurrencyType::Coin, 1500};
inline constexpr std::string_view kCoinOfferBtnText = "3倍";
inline constexpr std::string_view kCouponWatchAdDesc = "主界面右侧骰子限时领取";
inline constexpr std::string_view kCoinWatchAdDesc = "主界面右侧金币限时领取";
inline constexpr int kCouponSlotCount = 3;

// Dice: every due slot (1 to 3, in order) is recorded as shown; the panel opens
// for the first only, the others wait as side icons. The shown slots.
std::vector<int> ShowCouponOffers();
// The free-claim panel for dice slot `idx`; a claim records the slot's receipt.
void OpenCouponOffer(int idx);
// Whether the side icon of dice slot `idx` shows, and for how many seconds more.
bool CouponIconShows(int idx);
std::int64_t CouponIconLeftTime(int idx);

// Coins: when due, recorded as shown and opened; whether it opened.
bool ShowCoinOffer();
void OpenCoinOffer();
bool CoinIconShows();
std::int64_t CoinIconLeftTime();

// Free hero: while it is UnFind the first show is stamped once; the panel opens
// while its single window runs. Whether it opened.
bool ShowHeroFree();
bool HeroFreeIconShows();
std::int64_t HeroFreeIconLeftTime();

// Hidden hero: while UnFind or NeedUnlock it is found (starting its share
// timer) and its panel opens. Whether it opened.
bool ShowHideHero();

// Free ring: a new window starts when one is due; whether the icon shows.
bool RefreshRingFreeIcon();
std::int64_t RingFreeIconLeftTime();

// Wake-up advertisement: opened (backdrop taps ignored) when due.
bool ShowWakeUpHero();

}  // namespace wg::TimedOffers
