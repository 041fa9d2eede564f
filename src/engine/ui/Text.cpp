#include "engine/ui/Text.h"

#include <span>

#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkLayoutDirtyAt(gameObject());
}

void Text::SetFontSize(float size) {
    fontSize_ = size;
    MarkLayoutDirtyAt(gameObject());
}

void Text::SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Text::SetWrap(bool wrap) {
    wrap_ = wrap;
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
    for (const LineSpan& line : layout.lines)
        out.push_back(ToRichText(elements.subspan(line.begin, line.end - line.begin)));
    return out;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    return MeasureText(text_, fontSize_, wrap_ ? maxWidth : 0.0f, Runtime::Get().ui().textMetrics());
}

}  // namespace eng::ui
