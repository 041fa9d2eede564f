#pragma once
// Layouts of the texts drawn lately, so that a text that stays the same is
// broken into lines once rather than every frame. An entry not asked for
// between two EndFrame calls is dropped at the second.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/text/GlyphMetrics.h"
#include "engine/text/TextLayout.h"

namespace eng {

class TextLayoutCache {
public:
    // Valid until the next call of Get or EndFrame.
    const TextLayout& Get(std::string_view utf8, const TextStyle& style, Vec2 boxSize, const IGlyphMetrics& metrics);
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string text;
        TextStyle style;
        Vec2 boxSize;
        const IGlyphMetrics* metrics = nullptr;
        TextLayout layout;
        bool used = true;
    };
    std::unordered_multimap<std::size_t, Entry> entries_;
};

}  // namespace eng
