#pragma once

namespace wg {

// Kinds of floating numbers.
enum class HpDecNumType : int {
    Hurt = 0,
    AddHp = 1,
    AddLucky = 2,
};

}  // namespace wg
