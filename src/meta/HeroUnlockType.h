#pragma once

namespace wg {

enum class HeroUnlockType : int {
    None = 0,
    Currency = 1,  // bought for the hero's price
    Share = 2,     // one share, or a wait counted from when the hero was found
};

}  // namespace wg
