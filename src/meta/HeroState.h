#pragma once

namespace wg {

enum class HeroState : int {
    UnFind = 0,      // never seen: a dark silhouette
    NeedUnlock = 1,  // found, still to be unlocked
    Unlock = 2,      // playable
    WakeUp = 3,      // playable, wake-up attributes apply
};

}  // namespace wg
