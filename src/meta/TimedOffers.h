#pragma once
// The room's timed offers: which are due, what showing one records, which
// panel it opens with what, and how long each side icon stays. The screens
// decide when to ask (the room after battles and on its refresh) and open the
// panels handed back. Claims that pay go through the free-claim panel or the
// offer's own panel; a claim or a show that changes a side icon raises
// `LobbyEvent::OnRefreshActList`, so the room re-evaluates its icons.
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "types/CurrencyType.h"

namespace eng {
class GameObject;
}

namespace wg::TimedOffers {

inline constexpr CurrencyCount kCouponOffer{CurrencyType::RandomCoupon, 15};
inline constexpr CurrencyCount kCoinOffer{CurrencyType::Coin, 1500};
inline constexpr std::string_view kCoinOfferBtnText = "3倍";
inline constexpr std::string_view kCouponWatchAdDesc = "主界面右侧骰子限时领取";
inline constexpr std::string_view kCoinWatchAdDesc = "主界面右侧金币限时领取";
inline constexpr int kCouponSlotCount = 3;

// A panel to open and its argument; no name when nothing is due.
struct OfferPanel {
    std::string_view name;
    std::any data;
    explicit operator bool() const { return !name.empty(); }
};

// Dice: every due slot (1 to 3, in order) is recorded as shown; the panel is
// the first one's, the others wait as side icons.
OfferPanel ShowCouponOffers();
// The free-claim panel of dice slot `idx`; a claim records the slot's receipt.
OfferPanel CouponOffer(int idx);
// Seconds the side icon of dice slot `idx` still shows; 0: hidden. The other
// icons' times read alike.
std::int64_t CouponIconLeftTime(int idx);

// Coins: when due, recorded as shown.
OfferPanel ShowCoinOffer();
OfferPanel CoinOffer();
std::int64_t CoinIconLeftTime();

// Free hero: while it is UnFind the first show is stamped once; the panel
// opens while its single window runs, and flies to `endBtn` when it closes.
OfferPanel ShowHeroFree(eng::Handle<eng::GameObject> endBtn);
OfferPanel HeroFreeOffer(eng::Handle<eng::GameObject> endBtn);
std::int64_t HeroFreeIconLeftTime();

// Hidden hero: while UnFind or NeedUnlock it is found (starting its share
// timer) and its panel opens.
OfferPanel ShowHideHero();
OfferPanel HideHeroOffer();
// While NeedUnlock, the share timer's seconds left; once it has run out the
// hero is unlocked here and the icon hides.
std::int64_t RefreshHideHeroIcon();

// Milestone hero: offered while UnFind; its icon shows from the first finished battle on.
OfferPanel ShowAdHero();
OfferPanel AdHeroOffer();
bool AdHeroIconShows();

// Free ring, only while the ring prop is at level 0 (or has no record) and was
// never taken: the panel opens when a new window may start.
OfferPanel ShowRingFree();
OfferPanel RingFreeOffer();
// Starts a new window when one is due; the seconds the icon still shows.
std::int64_t RefreshRingFreeIcon();

// Wake-up advertisement: opened (backdrop taps ignored) when due.
OfferPanel ShowWakeUpHero();

// The offers a finished battle may pick at random, in the order they are
// considered: those that may show now.
enum class AfterBattleOffer { WakeUp = 0, HideHero = 1, Coupon = 2, AdHero = 3, Coin = 4 };
std::vector<AfterBattleOffer> RandomAfterBattleCandidates();

}  // namespace wg::TimedOffers
