#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace wg {

// An inclusive range of spawn entry ids, authored as text like "1-20". Walk
// it in a type wider than int: its last id may be the largest int.
struct SpawnIdRange {
    int first = 0;
    int last = 0;
    constexpr bool operator==(const SpawnIdRange&) const = default;
    constexpr std::int64_t Length() const { return std::int64_t{last} - first + 1; }
};

// Far more entries than any schedule holds: a slip such as "1-100000000". The
// content check refuses longer ranges; a run reads only their first ids.
inline constexpr std::int64_t kMaxSpawnRangeLength = 100000;

// Reads "a-b" (two decimal integers, a <= b). Anything else is a content error:
// logged with `ownerId` and the text, and the result is empty.
std::optional<SpawnIdRange> ParseSpawnIdRange(std::string_view text, std::string_view ownerId);

}  // namespace wg
