#pragma once
// A process of the game claims its data directory before it reads a save:
// two processes on one directory would overwrite each other's progress.
#include <optional>

#include "app/CommandLine.h"
#include "engine/io/DirectoryLock.h"

namespace wg::app {

struct DataDirectoryClaim {
    std::optional<eng::DirectoryLock> lock;  // held for the life of the process
    int exitCode = 0;                        // when there is no lock: 2 taken, 1 unusable
};

// Prints why the directory cannot be claimed.
DataDirectoryClaim ClaimDataDirectory(const AppOptions& options);

}  // namespace wg::app
