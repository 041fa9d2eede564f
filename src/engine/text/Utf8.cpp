/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8At reads one sequence and reports how
 * many bytes it took; DecodeUtf8 repeats it over a whole text, and AppendUtf8 goes the other way.
 */
#include "engine/text/Utf8.h"

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

DecodedCodePoint DecodeUtf8At(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this many bytes. The pair C0 80 decodes to 0, which is below
    // 0x80, and is refused as overlong.
    char32_t minimum = 0;
    if (lead < 0x80u) return {lead, 1};
    if ((lead & 0xE0u) == 0xC0u) {
        extra = 1;
        cp = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        extra = 2;
        cp = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        extra = 3;
        cp = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    // The last byte of the sequence must lie inside the text. With E4 B8 as the whole text, 0 + 2
    // < 2 fails and no byte past the end is read.
    bool ok = at + static_cast<std::size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        ok = IsContinuation(byte);
        cp = (cp << 6) | (byte & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    ok = ok && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    // Only the lead byte is consumed, so a good character after it is kept: C3 41 gives U+FFFD and
    // then "A".
    if (!ok) return {kReplacement, 1};
    return {cp, static_cast<std::size_t>(extra) + 1};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is an upper bound and the string
    // does not grow in the loop.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const DecodedCodePoint next = DecodeUtf8At(text, i);
        out.push_back(next.codePoint);
        i += next.length;
    }
    return out;
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits give 2, the next six 02 and the last six 2C.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace eng
