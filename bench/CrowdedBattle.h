#pragma once
// The start the battle frame benchmarks share (tests/doubles/CrowdedBattle.h)
// and their allocation count.
#include <cstdint>

#include "AllocationCounter.h"
#include "doubles/CrowdedBattle.h"

namespace bench {

using test::CrowdedBattle;
using test::KeepMonstersAlive;

// Heap allocations per frame from its creation on.
class AllocationsPerFrame {
public:
    double Over(std::int64_t frames) const {
        return static_cast<double>(AllocationCount() - before_) / static_cast<double>(frames);
    }

private:
    std::uint64_t before_ = AllocationCount();
};

}  // namespace bench
