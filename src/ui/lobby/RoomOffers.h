#pragma once
// When the room's timed offers pop up: the single step offers, the chain run
// on the first return to the lobby, and the pick after each finished battle.
// Every step takes the action to run next, which runs when its panel closes,
// or at once when the step opens nothing (also when the panel cannot open),
// so a chain never stalls.
#include <functional>

#include "engine/core/Handle.h"
#include "meta/UILimitData.h"

namespace eng {
class GameObject;
}

namespace wg {

struct RoomActConfig;

enum class BattleCountPanel { WakeUp = 0, HideHero = 1, Coupon = 2, AdHero = 3, Coin = 4 };

inline constexpr int kCouponOfferCount = 15;  // dice of a dice slot claim
inline constexpr int kCoinOfferCount = 1500;  // coins of the coin offer claim

class RoomOffers {
public:
    using Next = std::function<void()>;

    // `timers` must outlive the offers (the config record does); `onClaimed`
    // runs after a dice or coin claim, so the room can refresh its icons;
    // `heroFreeIcon` is where the free hero's panel flies its picture.
    RoomOffers(const RoomActConfig& timers, Next onClaimed, eng::Handle<eng::GameObject> heroFreeIcon);

    void OpenCouponOffer(int slot) const;
    void OpenCoinOffer() const;

    void WakeUp(Next next) const;
    void HideHero(Next next) const;
    void Coupon(Next next) const;
    void AdHero(Next next) const;
    void HeroFree(Next next) const;
    void Coin(Next next) const;
    void Ring(Next next) const;

    // HeroFree, WakeUp, Coupon, AdHero, Coin, Ring, each after the previous closed.
    void RunFirstReturnChain() const;
    // After a finished battle (once per battle): the offer for the account's
    // battle count n. 1: the first-return chain; 2 to 5: one fixed offer; even
    // n from 6: one eligible offer at random; otherwise nothing.
    void CheckBattleCountPanel() const;

    // Whether the free ring may be offered: never taken and the ring prop not bought.
    bool RingStillFree() const;

private:
    void Open(BattleCountPanel kind) const;
    UILimit_UIData CouponOfferData(int slot) const;
    UILimit_UIData CoinOfferData() const;

    const RoomActConfig& timers_;
    Next onClaimed_;
    eng::Handle<eng::GameObject> heroFreeIcon_;
};

}  // namespace wg
