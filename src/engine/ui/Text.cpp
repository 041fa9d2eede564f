#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

#include "engine/runtime/Runtime.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {
namespace {

struct Line {
    std::u32string text;
    float width = 0.0f;
};

// Closing punctuation that a line must not start with.
bool IsNoLineStart(char32_t cp) { return std::u32string_view(U"，。！？」、").find(cp) != std::u32string_view::npos; }

class LineBreaker {
public:
    LineBreaker(float fontSize, float maxWidth)
        : metrics_(Runtime::Get().ui().textMetrics()), fontSize_(fontSize), maxWidth_(maxWidth) {}

    std::vector<Line> Break(const std::string& text) {
        if (text.empty()) return {};
        for (const char32_t cp : DecodeUtf8(text)) {
            if (cp == U'\n') {
                EndLine();
                continue;
            }
            // A line keeps at least one character, however narrow the box.
            const float advance = metrics_.Advance(cp, fontSize_);
            if (maxWidth_ > 0.0f && !current_.text.empty() && current_.width + advance > maxWidth_) Wrap(cp);
            Append(cp);
        }
        EndLine();
        return std::move(lines_);
    }

private:
    // Breaks before `next`; closing punctuation takes the character before it
    // (and any punctuation between) down to the new line.
    void Wrap(char32_t next) {
        Line carried;
        if (IsNoLineStart(next)) {
            while (current_.text.size() > 1) {
                const char32_t moved = current_.text.back();
                current_.text.pop_back();
                current_.width -= metrics_.Advance(moved, fontSize_);
                carried.text.insert(carried.text.begin(), moved);
                carried.width += metrics_.Advance(moved, fontSize_);
                if (!IsNoLineStart(moved)) break;
            }
        }
        EndLine();
        current_ = std::move(carried);
    }
    void Append(char32_t cp) {
        current_.text.push_back(cp);
        current_.width += metrics_.Advance(cp, fontSize_);
    }
    void EndLine() {
        lines_.push_back(std::move(current_));
        current_ = {};
    }

    const ITextMetrics& metrics_;
    float fontSize_;
    float maxWidth_;
    Line current_;
    std::vector<Line> lines_;
};

std::vector<Line> BreakLines(const std::string& text, float fontSize, float maxWidth) {
    return LineBreaker(fontSize, maxWidth).Break(text);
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
    for (const Line& line : BreakLines(text_, fontSize_, wrap_ ? maxWidth : 0.0f)) {
        std::string utf8;
        for (const char32_t cp : line.text) AppendUtf8(cp, utf8);
        out.push_back(std::move(utf8));
    }
    return out;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    const std::vector<Line> lines = BreakLines(text_, fontSize_, wrap_ ? maxWidth : 0.0f);
    float width = 0.0f;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size()) * Runtime::Get().ui().textMetrics().LineHeight(fontSize_)};
}

}  // namespace eng::ui
