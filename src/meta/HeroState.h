#pragma once

namespace wg {

enum class HeroState : int {
    UnFind = 0,      // never seen
    NeedUnlock = 1,  // found, still locked
    Unlock = 2,      // playable
    WakeUp = 3,      // playable, wake-up attributes apply
};

}  // namespace wg
