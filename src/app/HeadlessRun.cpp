#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ContentValidation.h"
#include "app/GameSession.h"
#include "config/ConfigManager.h"

namespace wg::app {

namespace {

// Prints what is wrong with the asset root; true when it holds the game.
bool AssetRootUsable(const AppOptions& options) {
    const std::string problem = AssetDirectoryProblem(options);
    if (!problem.empty()) fmt::print(stderr, "wasteland: {}\n", problem);
    return problem.empty();
}

// The content check reports what an asset directory lacks; without one there is nothing to check.
bool AssetDirectoryExists(const AppOptions& options) {
    std::error_code error;
    if (std::filesystem::is_directory(AssetRoot(options), error)) return true;
    fmt::print(stderr, "wasteland: no asset directory at '{}'; give --assets the game's assets directory\n",
               AssetRoot(options));
    return false;
}

}  // namespace

int RunHeadless(const AppOptions& options) {
    if (!AssetRootUsable(options)) return 2;
    GameSession session(options);
    session.Start();  // the first GameSession::kStartFrames frames
    eng::Runtime& runtime = session.runtime();
    for (int frame = GameSession::kStartFrames + 1; frame <= options.frames; ++frame) {
        runtime.RunFrame();
        if (frame != options.simulateBackgroundAt) continue;
        // As the window's event filter does: at once, so the game saves now;
        // the return comes with the next frame.
        runtime.NotifyApplicationPause(true);
        runtime.QueueApplicationPause(false);
        fmt::print("went to the background after frame {}\n", frame);
    }
    const ConfigManager* config = ConfigManager::Instance();
    if (config == nullptr) {  // a scene shown without the game's managers
        fmt::print("headless run finished: {} frames in {}, seed {}\n", options.frames, session.startScene(),
                   session.seed());
        return 0;
    }
    fmt::print("headless run finished: {} frames, {} config records loaded{}, seed {}\n",
               options.frames, config->RecordCount(),
               config->AllConfigLoaded() ? "" : " (loading not finished)", session.seed());
    return 0;
}

int RunContentValidation(const AppOptions& options) {
    if (!AssetDirectoryExists(options)) return 2;
    // Only the asset root: a check must not touch the player's saves.
    eng::AssetLoader assets(RuntimeOptionsFor(options, options.seed.value_or(1)).assets);
    const ContentReport report = ValidateContent(assets);
    for (const auto& issue : report.Issues())
        fmt::print("{}\n", ContentReport::Line(issue));
    fmt::print("content check: {} error(s)\n", report.Issues().size());
    return report.HasIssues() ? 1 : 0;
}

}  // namespace wg::app
