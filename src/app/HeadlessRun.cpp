#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "app/ContentValidation.h"
#include "app/GameSession.h"
#include "config/ConfigManager.h"

namespace wg::app {

int RunHeadless(const AppOptions& options) {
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
    // Only the asset root: a check must not touch the player's saves.
    eng::AssetLoader assets(RuntimeOptionsFor(options, options.seed.value_or(1)).assets);
    const ContentReport report = ValidateContent(assets);
    for (const auto& issue : report.Issues())
        fmt::print("{}\n", ContentReport::Line(issue));
    fmt::print("content check: {} error(s)\n", report.Issues().size());
    return report.HasIssues() ? 1 : 0;
}

}  // namespace wg::app
