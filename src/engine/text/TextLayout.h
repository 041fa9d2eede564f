#pragma once
// A text laid out in its box: the lines as the line breaker cuts them, each
// placed by the alignment, and a pen position per visible character or inline
// image. Box-local units, origin at the box's top-left corner, y down; pens
// sit on the baseline at the glyph's left edge.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/GlyphMetrics.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"

namespace eng {

struct TextStyle {
    float fontSize = 26.0f;
    // Break lines at the box width; otherwise only "\n" breaks.
    bool wrap = false;
    // The share of the free space that goes before the text: x 0 left, 0.5
    // centred, 1 right; y 0 top, 0.5 middle, 1 bottom.
    Vec2 alignment{0.0f, 0.0f};
};

struct PositionedGlyph {
    std::size_t element = 0;  // index into TextLayout::elements
    Vec2 pen;
    float advance = 0.0f;
};

struct TextLayout {
    std::vector<TextElement> elements;
    std::vector<LineSpan> lines;
    std::vector<PositionedGlyph> glyphs;  // white space has none
    Vec2 size;                            // widest line, all lines' height
    float fontSize = 0.0f;
};

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 boxSize, const IGlyphMetrics& metrics);

// The size the text wants: its widest line and the height of its lines when
// broken at `maxWidth` (0 or less: only at "\n").
Vec2 MeasureText(std::string_view utf8, float fontSize, float maxWidth, const IGlyphMetrics& metrics);

// MeasureText with its working space kept between calls, so that texts which
// change every frame (a clock, a counter) measure without allocating once the
// space has grown to the longest of them.
class TextMeasurer {
public:
    Vec2 Measure(std::string_view utf8, float fontSize, float maxWidth, const IGlyphMetrics& metrics);

private:
    std::vector<TextElement> elements_;
    std::vector<float> advances_;
    std::vector<float> prefix_;
    std::vector<LineSpan> lines_;
};

}  // namespace eng
