#pragma once
// UTF-8 to code points. A malformed or truncated sequence becomes U+FFFD and
// decoding goes on with the next byte, so a bad text still measures and shows.
#include <string>
#include <string_view>

namespace eng {

std::u32string DecodeUtf8(std::string_view text);

struct DecodedCodePoint {
    char32_t codePoint = 0;
    std::size_t length = 1;  // bytes read, at least one
};
// The code point that starts at byte `at` (< text.size()), for decoding
// without building a string.
DecodedCodePoint DecodeUtf8At(std::string_view text, std::size_t at);
// Appends `codePoint` to `out` as UTF-8.
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace eng
