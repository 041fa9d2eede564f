#include "meta/ExchangeCodeText.h"

#include <array>

namespace wg::ExchangeCodeText {
namespace {

// UTF-8 of U+00A0, U+FEFF and U+3000, then the ASCII white space bytes.
constexpr std::array<std::string_view, 9> kSpaces{"\xC2\xA0", "\xEF\xBB\xBF", "\xE3\x80\x80", " ", "\t",
                                                  "\n",       "\v",           "\f",           "\r"};

// Takes one space off the front or the back; false when there is none.
bool StripSpace(std::string_view& text, bool front) {
    for (const std::string_view space : kSpaces) {
        if (front ? text.starts_with(space) : text.ends_with(space)) {
            front ? text.remove_prefix(space.size()) : text.remove_suffix(space.size());
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Trim(std::string_view input) {
    while (StripSpace(input, /*front=*/true)) {
    }
    while (StripSpace(input, /*front=*/false)) {
    }
    return std::string(input);
}

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace wg::ExchangeCodeText
