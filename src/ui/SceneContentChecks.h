#pragma once
// Content rules for the game's scenes: without its template a scene shows
// nothing, and without the launch or lobby scene the game cannot be played.
#include "config/ContentCheck.h"

namespace wg {

void CheckSceneContent(const ContentCheck& check);
// Every panel name the code opens has its template: without one the player
// sees nothing where a panel should open.
void CheckPanelContent(const ContentCheck& check);

}  // namespace wg
