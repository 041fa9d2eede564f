#pragma once
// The level choice the room's enter button opens; the offer panels' names are
// with their arguments in meta/OfferPanelData.h.
#include <string_view>

namespace wg {

inline constexpr std::string_view kMapSelectPanel = "MapSelect_Panel";

}  // namespace wg
