/*
 * Splits UTF-8 text into elements, one for each character or well-formed sprite tag, and writes
 * elements back in the same notation. The parser jumps from one opening bracket to the next and
 * leaves the text since the last tag pending from plainStart. That text is decoded when a further
 * tag is confirmed or the input ends.
 */
#include "engine/text/RichText.h"

#include <optional>

#include "engine/text/Utf8.h"

namespace eng {
namespace {

constexpr std::string_view kOpen = "<sprite name=\"";
constexpr std::string_view kPlainEnd = "\">";
constexpr std::string_view kTintEnd = "\" tint=1>";

struct SpriteTag {
    TextElement element;
    std::size_t length = 0;  // bytes of the whole tag
};

// The tag starting at `at`, if it is well formed. Names hold no quote and no
// angle bracket, so a missing closing quote is caught at the next tag.
std::optional<SpriteTag> ReadSpriteTag(std::string_view text, std::size_t at) {
    // substr shortens at the end of the text, so a cut-off tag simply compares unequal.
    if (text.substr(at, kOpen.size()) != kOpen) return std::nullopt;
    const std::size_t nameStart = at + kOpen.size();
    const std::size_t nameEnd = text.find_first_of("\"<>", nameStart);
    if (nameEnd == std::string_view::npos || nameEnd == nameStart || text[nameEnd] != '"') return std::nullopt;
    SpriteTag tag;
    tag.element.sprite = std::string(text.substr(nameStart, nameEnd - nameStart));
    // Starts at the closing quote, which both endings include.
    const std::string_view rest = text.substr(nameEnd);
    if (rest.starts_with(kPlainEnd)) {
        // Measured from the opening bracket: a one-letter name at offset 0 ends at 15, so the tag
        // is 15 + 2 = 17 bytes long.
        tag.length = nameEnd + kPlainEnd.size() - at;
    } else if (rest.starts_with(kTintEnd)) {
        tag.element.tint = true;
        tag.length = nameEnd + kTintEnd.size() - at;
    } else {
        return std::nullopt;
    }
    return tag;
}

void AppendCharacters(std::string_view utf8, std::vector<TextElement>& out) {
    for (std::size_t i = 0; i < utf8.size();) {
        const DecodedCodePoint next = DecodeUtf8At(utf8, i);
        out.push_back({next.codePoint, {}, false});
        // The loop relies on a decoded length of at least 1 to reach the end.
        i += next.length;
    }
}

}  // namespace

std::vector<TextElement> ParseRichText(std::string_view utf8) {
    std::vector<TextElement> out;
    ParseRichText(utf8, out);
    return out;
}

void ParseRichText(std::string_view utf8, std::vector<TextElement>& out) {
    out.clear();
    std::size_t plainStart = 0;
    std::size_t at = utf8.find('<');
    while (at != std::string_view::npos) {
        if (std::optional<SpriteTag> tag = ReadSpriteTag(utf8, at)) {
            AppendCharacters(utf8.substr(plainStart, at - plainStart), out);
            out.push_back(std::move(tag->element));
            plainStart = at + tag->length;
            at = utf8.find('<', plainStart);
        } else {
            // plainStart stays put, so the rejected bracket remains in the pending text and shows
            // as an ordinary character.
            at = utf8.find('<', at + 1);
        }
    }
    AppendCharacters(utf8.substr(plainStart), out);
}

std::string ToRichText(std::span<const TextElement> elements) {
    std::string out;
    for (const TextElement& e : elements) {
        if (!e.isSprite()) {
            AppendUtf8(e.codePoint, out);
            continue;
        }
        out += kOpen;
        // Written without escaping, so a name reads back only if it holds no quote or angle
        // bracket.
        out += e.sprite;
        out += e.tint ? kTintEnd : kPlainEnd;
    }
    return out;
}

}  // namespace eng
