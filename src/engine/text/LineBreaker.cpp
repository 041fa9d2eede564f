#include "engine/text/LineBreaker.h"

#include <cassert>
#include <string_view>

#include "engine/text/GlyphMetrics.h"

namespace eng {
namespace {

bool IsSpace(const TextElement& e) { return e.codePoint == U' ' || e.codePoint == U'\t' || e.codePoint == 0x3000; }

bool IsNewline(const TextElement& e) { return e.codePoint == U'\n'; }

// Characters that break on either side of them, like CJK ideographs.
bool BreaksAround(const TextElement& e) { return !e.isSprite() && IsFullWidth(e.codePoint); }

// Whether a line may end after `before` and start again with `after`.
bool MayBreakBetween(const TextElement& before, const TextElement& after) {
    if (IsSpace(after)) return false;  // spaces hang at the end of the line they follow
    if (!after.isSprite() && IsNoLineStart(after.codePoint)) return false;
    if (!before.isSprite() && IsNoLineEnd(before.codePoint)) return false;
    return IsSpace(before) || BreaksAround(before) || BreaksAround(after);
}

class Breaker {
public:
    Breaker(std::span<const TextElement> elements, std::span<const float> advances, float maxWidth,
            std::vector<float>& prefix, std::vector<LineSpan>& lines)
        : elements_(elements), maxWidth_(maxWidth), prefix_(prefix), lines_(lines) {
        prefix_.clear();
        prefix_.reserve(advances.size() + 1);
        prefix_.push_back(0.0f);
        for (const float a : advances) prefix_.push_back(prefix_.back() + a);
    }

    void Run() {
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            const TextElement& e = elements_[i];
            if (IsNewline(e)) {
                Emit(i);
                StartAt(i + 1);
                continue;
            }
            if (i > lineStart_ && MayBreakBetween(elements_[i - 1], e)) lastBreak_ = i;
            // A line keeps at least one element however narrow the box.
            while (Overflows(i)) {
                const std::size_t at = lastBreak_ > lineStart_ ? lastBreak_ : ForcedBreak(i);
                Emit(at);
                StartAt(at);
            }
        }
        Emit(elements_.size());
    }

private:
    bool Overflows(std::size_t i) const {
        return maxWidth_ > 0.0f && i > lineStart_ && !IsSpace(elements_[i]) &&
               prefix_[i + 1] - prefix_[lineStart_] > maxWidth_;
    }

    // No break opportunity on this line: cut before `i`, or one earlier so that
    // closing punctuation keeps a character before it.
    std::size_t ForcedBreak(std::size_t i) const {
        const TextElement& e = elements_[i];
        if (!e.isSprite() && IsNoLineStart(e.codePoint) && i - 1 > lineStart_) return i - 1;
        return i;
    }

    void Emit(std::size_t end) {
        std::size_t visibleEnd = end;
        while (visibleEnd > lineStart_ && IsSpace(elements_[visibleEnd - 1])) --visibleEnd;
        lines_.push_back({lineStart_, end, prefix_[visibleEnd] - prefix_[lineStart_]});
    }

    void StartAt(std::size_t begin) {
        assert(begin <= elements_.size() && "a line starts inside the text");
        lineStart_ = begin;
        lastBreak_ = begin;
    }

    std::span<const TextElement> elements_;
    float maxWidth_;
    std::vector<float>& prefix_;  // prefix_[i]: width of elements [0, i)
    std::vector<LineSpan>& lines_;
    std::size_t lineStart_ = 0;
    std::size_t lastBreak_ = 0;
};

}  // namespace

bool IsNoLineStart(char32_t cp) {
    static constexpr std::u32string_view kNoStart = U"，。！？」、；：）》』〉】〗〕”’…—·％,.!?;:)]}%";
    return kNoStart.find(cp) != std::u32string_view::npos;
}

bool IsNoLineEnd(char32_t cp) {
    static constexpr std::u32string_view kNoEnd = U"「『（《〈【〖〔“‘([{";
    return kNoEnd.find(cp) != std::u32string_view::npos;
}

std::vector<LineSpan> BreakLines(std::span<const TextElement> elements, std::span<const float> advances,
                                 float maxWidth) {
    std::vector<float> prefix;
    std::vector<LineSpan> lines;
    BreakLines(elements, advances, maxWidth, prefix, lines);
    return lines;
}

void BreakLines(std::span<const TextElement> elements, std::span<const float> advances, float maxWidth,
                std::vector<float>& prefix, std::vector<LineSpan>& lines) {
    assert(elements.size() == advances.size() && "one advance per element");
    lines.clear();
    if (elements.empty()) return;  // takes no room at all
    Breaker(elements, advances, maxWidth, prefix, lines).Run();
}

}  // namespace eng
