#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {
namespace {

struct Line {
    std::string text;
    float width = 0.0f;
};

std::vector<Line> BreakLines(const std::string& text, float fontSize, float maxWidth) {
    std::vector<Line> lines;
    if (text.empty()) return lines;
    const ITextMetrics& metrics = Runtime::Get().ui().textMetrics();
    Line current;
    for (const char32_t cp : DecodeUtf8(text)) {
        if (cp == U'\n') {
            lines.push_back(std::move(current));
            current = {};
            continue;
        }
        const float advance = metrics.Advance(cp, fontSize);
        // A line keeps at least one character, however narrow the box.
        if (maxWidth > 0.0f && current.width > 0.0f && current.width + advance > maxWidth) {
            lines.push_back(std::move(current));
            current = {};
        }
        AppendUtf8(cp, current.text);
        current.width += advance;
    }
    lines.push_back(std::move(current));
    return lines;
}

}  // namespace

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

std::vector<std::string> Text::Lines(float maxWidth) const {
    std::vector<std::string> out;
    for (Line& line : BreakLines(text_, fontSize_, wrap_ ? maxWidth : 0.0f)) out.push_back(std::move(line.text));
    return out;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    const std::vector<Line> lines = BreakLines(text_, fontSize_, wrap_ ? maxWidth : 0.0f);
    float width = 0.0f;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size()) * Runtime::Get().ui().textMetrics().LineHeight(fontSize_)};
}

}  // namespace eng::ui
