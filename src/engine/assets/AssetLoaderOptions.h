#pragma once
// How the asset loader reads and paces its loads; part of the runtime's options.
#include <memory>
#include <string>

namespace eng {

class IAssetFiles;

struct AssetLoaderOptions {
    std::string root;              // directory holding the assets; empty: only in-memory assets
    int latencyFrames = 1;         // frames from request to completion (0: at once)
    int completionsPerFrame = 16;  // labelled loads spread over frames at this rate
    // Reads the assets in place of the directory `root` (a phone's package).
    // Never changed once made, so the options' copies may share it.
    std::shared_ptr<const IAssetFiles> files = nullptr;
};

}  // namespace eng
