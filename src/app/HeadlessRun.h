#pragma once
// The two windowless ways to run the game: a fixed number of frames of the
// game loop, and a check of the content records.
#include "app/CommandLine.h"

namespace eng {
class Runtime;
}

namespace wg::app {

// Starts the game, runs `options.frames` frames (going to the background and
// back at `simulateBackgroundAt`) and prints one closing line with the frames
// run and the config records loaded (the scene, for one shown without the
// game's managers). Exit code 0.
int RunHeadless(const AppOptions& options);

// From the lobby straight into a run of `options.battleLevelId` (see
// CommandLine.h), played with the input of `options.inputFile` if any and
// recorded to `options.recordFile` if asked. Prints one closing line with the
// battle time, kills, hero hp and level, coins, the run's seed and the state
// hash. Exit code 2 for a bad level or hero id or an unreadable input file.
int RunHeadlessBattle(const AppOptions& options);

// The application goes to the background now, as the window's event filter
// sends it, and comes back with the next frame.
void SimulateBackground(eng::Runtime& runtime, int frame);

// Loads every content record and prints each error found, one per line, then
// a summary. Exit code 1 when errors were found, else 0.
int RunContentValidation(const AppOptions& options);

}  // namespace wg::app
