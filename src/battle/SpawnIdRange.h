#pragma once
#include <optional>
#include <string_view>

namespace wg {

// An inclusive range of spawn entry ids, authored as text like "1-20".
struct SpawnIdRange {
    int first = 0;
    int last = 0;
    constexpr bool operator==(const SpawnIdRange&) const = default;
};

// Reads "a-b" (two decimal integers, a <= b). Anything else is a content error:
// logged with `ownerId` and the text, and the result is empty.
std::optional<SpawnIdRange> ParseSpawnIdRange(std::string_view text, std::string_view ownerId);

}  // namespace wg
