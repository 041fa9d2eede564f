/*
 * Keeps finished layouts under a hash of text, style and box size. Get returns a matching entry
 * and marks it used, or lays the text out and stores it. EndFrame drops the unmarked entries and
 * clears the marks of the rest.
 */
#include "engine/text/TextLayoutCache.h"

#include <bit>
#include <cstdint>
#include <functional>

namespace eng {
namespace {

std::size_t Mix(std::size_t seed, std::uint32_t value) {
    // The shifts of the seed make the result depend on order, so swapping a box's width and height
    // changes the key.
    return seed ^ (value + 0x9e3779b9u + (seed << 6) + (seed >> 2));
}

std::size_t KeyOf(std::string_view utf8, const TextStyle& style, Vec2 boxSize) {
    std::size_t key = std::hash<std::string_view>{}(utf8);
    for (const float v : {style.fontSize, style.alignment.x, style.alignment.y, boxSize.x, boxSize.y})
        key = Mix(key, std::bit_cast<std::uint32_t>(v));
    return Mix(key, style.wrap ? 1u : 0u);
}

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.wrap == b.wrap && a.alignment == b.alignment;
}

}  // namespace

const TextLayout& TextLayoutCache::Get(std::string_view utf8, const TextStyle& style, Vec2 boxSize,
                                       const IGlyphMetrics& metrics) {
    const std::size_t key = KeyOf(utf8, style, boxSize);
    const auto [begin, end] = entries_.equal_range(key);
    for (auto it = begin; it != end; ++it) {
        Entry& e = it->second;
        // Different inputs can share a key, so the full comparison decides. The metrics object is
        // not hashed and is compared by address.
        if (e.text == utf8 && SameStyle(e.style, style) && e.boxSize == boxSize && e.metrics == &metrics) {
            e.used = true;
            return e.layout;
        }
    }
    Entry entry{std::string(utf8), style, boxSize, &metrics, LayOutText(utf8, style, boxSize, metrics)};
    return entries_.emplace(key, std::move(entry))->second.layout;
}

void TextLayoutCache::EndFrame() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
    // A new entry starts out used, so it survives the EndFrame after its creation and goes at the
    // next one unless Get returns it in between.
    for (auto& [key, entry] : entries_) entry.used = false;
}

}  // namespace eng
