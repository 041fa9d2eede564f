#pragma once
// Heap allocations made by this test binary so far, counted by its
// replacement of operator new. Builds under a sanitizer, which replaces
// operator new itself, count nothing (kCountsAllocations is false).
#include <cstdint>

namespace test {

inline constexpr bool kCountsAllocations = WG_COUNTS_ALLOCATIONS != 0;

std::uint64_t AllocationCount();

}  // namespace test
