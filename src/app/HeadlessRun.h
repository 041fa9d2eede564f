#pragma once
// The two windowless ways to run the game: a fixed number of frames of the
// game loop, and a check of the content records.
#include "app/CommandLine.h"

namespace wg::app {

// Starts the game, runs `options.frames` frames (going to the background and
// back at `simulateBackgroundAt`) and prints one closing line with the frames
// run and the config records loaded (the scene, for one shown without the
// game's managers). Exit code 0; 2 when the asset root does not hold the game.
int RunHeadless(const AppOptions& options);

// Loads every content record and prints each error found, one per line, then
// a summary. Exit code 1 when errors were found, else 0; 2 when there is no
// asset directory.
int RunContentValidation(const AppOptions& options);

}  // namespace wg::app
