#pragma once
// Opens a panel by name with sample data of the kind the game passes it, so a
// developer can look at (and photograph) any panel without playing up to it.
// "DiceOffer" and "CoinOffer" open the free-claim panel as the room's dice and
// coin offers do.
#include <string_view>

namespace wg::app {

// False (logged) when no panel manager exists yet.
bool OpenPanelForPreview(std::string_view name);

}  // namespace wg::app
