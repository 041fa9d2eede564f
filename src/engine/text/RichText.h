#pragma once
// A text as the renderer reads it: characters, and inline images written as
// `<sprite name="c">` or `<sprite name="c" tint=1>` (the image takes the text
// colour). A tag that is not exactly of that form is shown as the characters
// it is made of, so a content mistake is visible rather than swallowed.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextElement {
    char32_t codePoint = 0;  // 0 for an inline image
    std::string sprite;      // the image's name; empty for a character
    bool tint = false;       // the image is multiplied by the text colour

    bool isSprite() const { return codePoint == 0; }
    bool operator==(const TextElement&) const = default;
};

std::vector<TextElement> ParseRichText(std::string_view utf8);
// The same into `out`, emptied first; its capacity is kept, so a text parsed
// again and again into one vector allocates only when it outgrows it.
void ParseRichText(std::string_view utf8, std::vector<TextElement>& out);
// The text that parses into `elements` (bad bytes come back as U+FFFD).
std::string ToRichText(std::span<const TextElement> elements);

}  // namespace eng
