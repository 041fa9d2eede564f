/*
 * Holds a text with its style and measures it for the layout. Changes to the text, font size or
 * wrapping drop the stored measurements and ask for a layout pass, while the outline does neither.
 * Lines lays the text out afresh on each call, whereas PreferredSize reuses its results.
 */
#include "engine/ui/Text.h"

#include <span>

#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    ForgetMeasurements();
    MarkLayoutDirtyAt(gameObject());
}

void Text::SetFontSize(float size) {
    fontSize_ = size;
    ForgetMeasurements();
    MarkLayoutDirtyAt(gameObject());
}

void Text::SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Text::SetWrap(bool wrap) {
    wrap_ = wrap;
    ForgetMeasurements();
    MarkLayoutDirtyAt(gameObject());
}

TextStyle Text::LayoutStyle() const {
    TextStyle style;
    style.fontSize = fontSize_;
    style.wrap = wrap_;
    style.alignment = {LeadingFraction(alignment_, kAxisX), LeadingFraction(alignment_, kAxisY)};
    return style;
}

std::vector<std::string> Text::Lines(float maxWidth) const {
    const TextLayout layout = LayOutText(text_, LayoutStyle(), {maxWidth, 0.0f}, Runtime::Get().ui().textMetrics());
    std::vector<std::string> out;
    const std::span<const TextElement> elements = layout.elements;
    // A line's `end` is one past its last element, so the count is end - begin.
    for (const LineSpan& line : layout.lines)
        out.push_back(ToRichText(elements.subspan(line.begin, line.end - line.begin)));
    return out;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    const float limit = wrap_ && maxWidth > 0.0f ? maxWidth : 0.0f;
    UiSystem& ui = Runtime::Get().ui();
    // Limited and unlimited widths have separate slots, so asking for both in turn does not
    // measure again each time. A different limit or metrics version refills the slot.
    Measured& slot = measured_[limit > 0.0f ? 1 : 0];
    if (!slot.valid || slot.maxWidth != limit || slot.metricsVersion != ui.textMetricsVersion()) {
        slot = {true, limit, ui.textMetricsVersion(),
                ui.textMeasurer().Measure(text_, fontSize_, limit, ui.textMetrics())};
    }
    return slot.size;
}

}  // namespace eng::ui
