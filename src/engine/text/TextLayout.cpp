/*
 * Turns marked-up text into lines and pen positions. LayOutText parses the text, asks the metrics
 * for one advance per element, has BreakLines cut the lines and then walks them to place the
 * glyphs. Measure takes the same first steps in its kept vectors and returns just the block's
 * size, so both get their size from the same sums.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace eng {
namespace {

bool IsBlank(const TextElement& e) {
    // 0x3000 is the ideographic space. An inline image has code point 0 and so never counts as
    // blank.
    return e.codePoint == U' ' || e.codePoint == U'\t' || e.codePoint == U'\n' || e.codePoint == 0x3000;
}

void Advances(const std::vector<TextElement>& elements, float fontSize, const IGlyphMetrics& metrics,
              std::vector<float>& out) {
    // Holds one advance per element at the same index, which lets the pen loop read both with one
    // `i`.
    out.clear();
    out.reserve(elements.size());
    for (const TextElement& e : elements) {
        out.push_back(e.isSprite() ? metrics.SpriteAdvance(e.sprite, fontSize)
                                   : metrics.Advance(e.codePoint, fontSize));
    }
}

Vec2 BlockSize(const std::vector<LineSpan>& lines, float lineHeight) {
    float width = 0.0f;
    for (const LineSpan& line : lines) width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size()) * lineHeight};
}

}  // namespace

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 boxSize, const IGlyphMetrics& metrics) {
    TextLayout layout;
    layout.fontSize = style.fontSize;
    layout.elements = ParseRichText(utf8);
    std::vector<float> advances;
    Advances(layout.elements, style.fontSize, metrics, advances);
    // A width of 0 breaks only at "\n", so a wrapping style in a box of zero width is not wrapped
    // either.
    layout.lines = BreakLines(layout.elements, advances, style.wrap ? boxSize.x : 0.0f);
    const float lineHeight = metrics.LineHeight(style.fontSize);
    layout.size = BlockSize(layout.lines, lineHeight);

    // The free space is negative when the text is taller than the box: 140 units of text in a box
    // of 100 at alignment 0.5 give -20, an equal overflow above and below.
    const float top = (boxSize.y - layout.size.y) * style.alignment.y;
    const float baseline = metrics.Baseline(style.fontSize);
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
        const LineSpan& line = layout.lines[l];
        float x = (boxSize.x - line.width) * style.alignment.x;
        const float y = top + static_cast<float>(l) * lineHeight + baseline;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // A blank gets no glyph, but its advance still moves the pen.
            if (!IsBlank(layout.elements[i])) layout.glyphs.push_back({i, {x, y}, advances[i]});
            x += advances[i];
        }
    }
    return layout;
}

Vec2 MeasureText(std::string_view utf8, float fontSize, float maxWidth, const IGlyphMetrics& metrics) {
    TextMeasurer measurer;
    return measurer.Measure(utf8, fontSize, maxWidth, metrics);
}

Vec2 TextMeasurer::Measure(std::string_view utf8, float fontSize, float maxWidth, const IGlyphMetrics& metrics) {
    ParseRichText(utf8, elements_);
    Advances(elements_, fontSize, metrics, advances_);
    BreakLines(elements_, advances_, maxWidth, prefix_, lines_);
    return BlockSize(lines_, metrics.LineHeight(fontSize));
}

}  // namespace eng
