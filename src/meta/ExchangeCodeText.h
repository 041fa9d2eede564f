#pragma once
// How typed exchange codes are read: any length and any bytes are accepted.
#include <string>
#include <string_view>

namespace wg::ExchangeCodeText {

// Without surrounding white space: ASCII white space and the no-break, zero-width
// no-break (byte-order mark) and ideographic spaces that phone keyboards type.
std::string Trim(std::string_view input);
// ASCII letters upper-cased; every other byte (UTF-8 included) unchanged.
std::string ToUpperAscii(std::string_view text);

}  // namespace wg::ExchangeCodeText
