/*
 * Splits range text at its first dash and accepts it only when both sides are whole decimal
 * numbers in order; a failure at any point ends in one log line and an empty result.
 */
#include "battle/SpawnIdRange.h"

#include <charconv>

#include "engine/core/Log.h"

namespace wg {

namespace {

// The whole of `text` as a non-negative decimal integer that fits an int.
std::optional<int> ParseDecimal(std::string_view text) {
    // from_chars would take a leading minus, so the first character must be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<SpawnIdRange> ParseSpawnIdRange(std::string_view text, std::string_view ownerId) {
    const auto dash = text.find('-');
    if (dash != std::string_view::npos) {
        const auto first = ParseDecimal(text.substr(0, dash));
        // For "1-2-3" this side is "2-3", which ParseDecimal rejects.
        const auto last = ParseDecimal(text.substr(dash + 1));
        if (first && last && *first <= *last) return SpawnIdRange{*first, *last};
    }
    eng::Log::Error("刷怪范围格式错误 {}: \"{}\"", ownerId, text);
    return std::nullopt;
}

}  // namespace wg
