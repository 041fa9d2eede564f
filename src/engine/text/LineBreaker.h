#pragma once
// Where lines of a text break. Chinese breaks between any two CJK characters,
// Latin words (and runs of digit images) stay whole, and a space is a break
// that vanishes at the line end. A line never starts with closing punctuation
// ("，。！？」、" and the like) nor ends with opening punctuation: the
// neighbouring character moves with it. A word wider than the whole line is
// cut at the character that does not fit, so nothing runs out of its box.
// "\n" always starts a new line; an empty text has no line.
#include <span>
#include <vector>

#include "engine/text/RichText.h"

namespace eng {

struct LineSpan {
    std::size_t begin = 0;  // first element
    std::size_t end = 0;    // one past the last element, the line break excluded
    float width = 0.0f;     // without the spaces at its end
    bool operator==(const LineSpan&) const = default;
};

// `advances` holds the width of each element. `maxWidth` 0 or less: no limit.
std::vector<LineSpan> BreakLines(std::span<const TextElement> elements, std::span<const float> advances,
                                 float maxWidth);
// The same into `lines` (emptied first), with `prefix` as working space; both
// keep their capacity between calls.
void BreakLines(std::span<const TextElement> elements, std::span<const float> advances, float maxWidth,
                std::vector<float>& prefix, std::vector<LineSpan>& lines);

bool IsNoLineStart(char32_t codePoint);
bool IsNoLineEnd(char32_t codePoint);

}  // namespace eng
