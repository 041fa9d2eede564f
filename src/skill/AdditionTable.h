#pragma once
// Summed stat additions by kind, in a fixed array: reading a kind is an index,
// and an entity or skill without additions allocates nothing.
#include <array>
#include <cstddef>

#include "types/AdditionCount.h"
#include "types/AdditionType.h"

namespace wg {

class AdditionTable {
public:
    // A kind outside the enumeration (bad authored data) is logged and ignored.
    void Add(const AdditionCount& addition);
    // 0 for a kind nobody added, and for a kind outside the enumeration.
    float Get(AdditionType type) const;

    // Whether `type` is a value of the enumeration.
    static bool IsKnown(AdditionType type);

private:
    static constexpr std::size_t kSlots = static_cast<std::size_t>(AdditionType::ReviveCountUp) + 1;

    std::array<float, kSlots> sums_{};  // slot 0 unused
};

}  // namespace wg
