#pragma once
// Heap allocations made by the benchmark process so far; the benchmark main
// replaces the global operator new to count them.
#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
