#pragma once
// The floating numbers on screen, at most kMaxShown at once. A crowd under
// every weapon takes thousands of hits a second; a number for each would
// cover the screen and build a new object per hit once the pool ran dry.
// When kMaxShown are rising, the oldest of them is taken for the next one, so
// the newest hits always show and the pool never needs more objects than it
// keeps.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Handle.h"
#include "entity/HpDecNum.h"

namespace wg {

class ShownNumbers {
public:
    // As many as the number pool keeps, so a returned number is never destroyed.
    static constexpr int kMaxShown = 50;

    // The oldest number still rising when kMaxShown are; null while fewer are.
    HpDecNum* OldestWhenFull() const;
    // Notes a number whose rise has just started.
    void Add(HpDecNum& number);

private:
    struct Slot {
        eng::Handle<HpDecNum> number;
        std::uint32_t rise = 0;  // the number's rise this slot holds
    };
    std::array<Slot, kMaxShown> slots_{};
    std::size_t next_ = 0;  // the oldest slot
};

}  // namespace wg
