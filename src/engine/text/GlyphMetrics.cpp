#include "engine/text/GlyphMetrics.h"

#include <array>
#include <utility>

#include "engine/text/Utf8.h"

namespace eng {

bool IsFullWidth(char32_t cp) {
    static constexpr std::array<std::pair<char32_t, char32_t>, 12> kRanges = {{
        {0x1100, 0x115F},    // Hangul Jamo leading consonants
        {0x2E80, 0x303E},    // CJK radicals, ideographic punctuation
        {0x3041, 0x33FF},    // kana, bopomofo, CJK compatibility
        {0x3400, 0x4DBF},    // CJK extension A
        {0x4E00, 0x9FFF},    // CJK unified ideographs
        {0xA000, 0xA4CF},    // Yi
        {0xAC00, 0xD7A3},    // Hangul syllables
        {0xF900, 0xFAFF},    // CJK compatibility ideographs
        {0xFE30, 0xFE4F},    // CJK compatibility forms
        {0xFF00, 0xFF60},    // full-width forms
        {0xFFE0, 0xFFE6},    // full-width signs
        {0x20000, 0x3FFFD},  // CJK extensions B and later
    }};
    for (const auto& [lo, hi] : kRanges) {
        if (cp >= lo && cp <= hi) return true;
    }
    return false;
}

float FixedAdvanceGlyphMetrics::Advance(char32_t codePoint, float fontSize) const {
    return IsFullWidth(codePoint) ? fontSize : fontSize * 0.5f;
}

float IGlyphMetrics::SpriteAdvance(std::string_view sprite, float fontSize) const {
    const std::u32string decoded = DecodeUtf8(sprite);
    return decoded.empty() ? fontSize * 0.5f : Advance(decoded.front(), fontSize);
}

}  // namespace eng
