#pragma once
// When the room's timed offers pop up: the chain run on the first return to
// the lobby and the pick after each finished battle. What each offer records
// and opens is `TimedOffers`; a step of a chain starts when the previous
// step's panel closes, or at once when that step opened nothing (also when
// its panel cannot open), so a chain never stalls.
#include <utility>

#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

namespace wg {

class RoomOffers {
public:
    // `heroFreeIcon` is where the free hero's panel flies its picture.
    explicit RoomOffers(eng::Handle<eng::GameObject> heroFreeIcon) : heroFreeIcon_(std::move(heroFreeIcon)) {}

    // HeroFree, WakeUp, Coupon, AdHero, Coin, Ring, each after the previous closed.
    void RunFirstReturnChain() const;
    // After a finished battle (once per battle): the offer for the account's
    // battle count n. 1: the first-return chain; 2 to 5: one fixed offer; even
    // n from 6: one eligible offer at random; otherwise nothing.
    void CheckBattleCountPanel() const;

private:
    eng::Handle<eng::GameObject> heroFreeIcon_;
};

}  // namespace wg
