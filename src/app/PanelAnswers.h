#pragma once
// The one tap that answers each panel between a player who takes nothing (no
// trial, no ad, no super revive) and the next step of a run, from the lobby's
// first visit to the battle's tips. Autoplay, its stand-in, the headless
// battle's start and the weapon showcase all answer panels from here.
#include <string_view>

namespace wg {
class UIManager;
}

namespace wg::app {

struct PanelAnswer {
    std::string_view panel;
    std::string_view button;  // full path, from the panel's name
};

// The answer to the panel a tap reaches now, or null when that panel is not
// one of these (a level-up offer, a message, the game over) or none is open.
// A panel still loading counts as on top, since it will arrive over the
// others; its button is not there yet, so a caller's tap waits for it.
const PanelAnswer* TopmostPanelAnswer(const UIManager& panels);

}  // namespace wg::app
