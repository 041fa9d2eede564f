#pragma once
// The game in a window: SDL video, drawing, input and sound over the same
// session the headless run uses.
#include "app/CommandLine.h"

namespace wg::app {

// Runs until the window closes, or writes the screenshot after the asked
// number of frames and returns. Exit code 0; 1 when there is no display or
// the screenshot could not be written.
int RunWindowed(AppOptions options);

}  // namespace wg::app
