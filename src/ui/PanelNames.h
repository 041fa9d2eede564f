#pragma once
// Every panel name the game's code opens, from the constants its openers use:
// the content check holds each to a template under "UI/". A new name that
// code opens belongs here.
#include <span>
#include <string_view>

namespace wg {

std::span<const std::string_view> PanelNamesOpenedByCode();

}  // namespace wg
