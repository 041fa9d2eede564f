#include "meta/ExchangeCodeText.h"

#include <array>

namespace wg::ExchangeCodeText {
namespace {

// UTF-8 of U+00A0, U+FEFF and U+3000, then the ASCII white space bytes.
constexpr std::array<std::string_view, 9> kSpaces{"\xC2\xA0", "\xEF\xBB\xBF", "\xE3\x80\x80", " ", "\t",
                                                  "\n",       "\v",           "\f",           "\r"};

bool StripFront(std::string_view& text) {
    for (const std::string_view space : kSpaces) {
        if (text.starts_with(space)) {
            text.remove_prefix(space.size());
            return true;
        }
    }
    return false;
}

bool StripBack(std::string_view& text) {
    for (const std::string_view space : kSpaces) {
        if (text.ends_with(space)) {
            text.remove_suffix(space.size());
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Trim(std::string_view input) {
    while (StripFront(input)) {
    }
    while (StripBack(input)) {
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
