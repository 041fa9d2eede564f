#pragma once
// The two windowless ways to run the game: a fixed number of frames of the
// game loop, and a check of the content records.
#include <cstdint>

#include "app/CommandLine.h"

namespace eng {
class Runtime;
}

namespace wg::app {

// Claims the data directory (exit 2 when another process holds it), starts
// the game, runs `options.frames` frames (going to the background and back at
// `simulateBackgroundAt`) and prints one closing line with the frames run and
// the config records loaded (the scene, for one shown without the game's
// managers). Exit code 0; 1 when the start failed (no launch screen, a data
// directory that cannot be written, no config record at all); 2 when the
// asset root does not hold the game. SIGTERM or SIGINT end the run early with
// the quit-time save, exit code 0.
int RunHeadless(const AppOptions& options);

// From the lobby straight into a run of `options.battleLevelId` (see
// CommandLine.h), played with the input of `options.inputFile` if any and
// recorded to `options.recordFile` if asked. Prints one closing line with the
// battle time, kills, hero hp and level, coins, the run's seed and the state
// hash. Exit code 2 for a bad level or hero id or an unreadable input file.
int RunHeadlessBattle(const AppOptions& options);

// The application goes to the background now, as the window's event filter
// sends it, and comes back with the next frame.
void SimulateBackground(eng::Runtime& runtime, std::int64_t frame);

// Loads every content record and prints each error found, one per line, then
// a summary. Exit code 1 when errors were found, else 0; 2 when there is no
// asset directory.
int RunContentValidation(const AppOptions& options);

}  // namespace wg::app
