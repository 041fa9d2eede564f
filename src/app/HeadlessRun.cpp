#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/ContentValidation.h"
#include "app/DataDirectoryClaim.h"
#include "app/GameSession.h"
#include "app/StopSignals.h"
#include "config/ConfigManager.h"

namespace wg::app {
namespace {

// An autoplay run's bound: an hour of battle at the default step, and more.
constexpr std::int64_t kMaxAutoplayFrames = 300000;

// fmt::print throws when the output is gone (a closed pipe); a run must go
// on to its quit-time save whoever stopped reading.
template <class... A>
void Say(fmt::format_string<A...> format, A&&... args) {
    const std::string line = fmt::format(format, std::forward<A>(args)...);
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// The closing line, or why the start failed (exit 1).
int Finish(const GameSession& session, std::int64_t framesRun) {
    const ConfigManager* config = ConfigManager::Instance();
    if (config == nullptr) {  // a scene shown without the game's managers
        Say("headless run finished: {} frames in {}, seed {}\n", framesRun, session.startScene(), session.seed());
        return 0;
    }
    if (config->AllConfigLoaded() && config->RecordCount() == 0) {
        std::fputs("wasteland: 启动失败，没有加载到任何配置记录\n", stderr);
        return 1;
    }
    Say("headless run finished: {} frames, {} config records loaded{}, seed {}\n", framesRun, config->RecordCount(),
        config->AllConfigLoaded() ? "" : " (loading not finished)", session.seed());
    return 0;
}

}  // namespace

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

void SimulateBackground(eng::Runtime& runtime, std::int64_t frame) {
    // As the window's event filter does: at once, so the game saves now; the
    // return comes with the next frame.
    runtime.NotifyApplicationPause(true);
    runtime.QueueApplicationPause(false);
    Say("went to the background after frame {}\n", frame);
}

int RunHeadless(const AppOptions& options) {
    if (!AssetRootUsable(options)) return 2;
    const DataDirectoryClaim claim = ClaimDataDirectory(options);
    if (!claim.lock) return claim.exitCode;
    const StopSignals stop;
    GameSession session(options);
    if (!session.Start()) {  // the first GameSession::kStartFrames frames
        std::fprintf(stderr, "wasteland: 启动失败，启动界面无法显示: %s\n", session.startScene().c_str());
        return 1;
    }
    eng::Runtime& runtime = session.runtime();
    std::optional<Autoplay> autoplay;
    if (options.autoplay) autoplay.emplace();
    // Without --frames an autoplay run stops back in the lobby, or at this bound.
    const std::int64_t frames = options.frames > 0 ? options.frames : kMaxAutoplayFrames;
    // 64 bits: a count of 2147483647 frames must end, not wrap.
    std::int64_t frame = GameSession::kStartFrames;
    for (; frame < frames && stop.received() == 0; ++frame) {
        if (autoplay) {
            if (options.frames <= 0 && autoplay->Finished()) break;
            autoplay->Step();
        }
        runtime.RunFrame();
        if (frame + 1 == options.simulateBackgroundAt) SimulateBackground(runtime, frame + 1);
    }
    if (const int signal = stop.received(); signal != 0) {
        runtime.NotifyApplicationPause(true);  // quitting saves as going away does
        Say("headless run stopped by signal {} after {} frames\n", signal, frame);
        return 0;
    }
    if (autoplay) {
        Say("{}\n", autoplay->Summary());
        if (options.frames <= 0 && !autoplay->Finished()) {
            std::fprintf(stderr, "wasteland: autoplay did not get back to the lobby within %lld frames\n",
                         static_cast<long long>(frames));
            return 1;
        }
    }
    return Finish(session, frame);
}

int RunContentValidation(const AppOptions& options) {
    if (!AssetDirectoryExists(options)) return 2;
    // Only the asset root: a check must not touch the player's saves.
    eng::AssetLoader assets(RuntimeOptionsFor(options, options.seed.value_or(1)).assets);
    const ContentReport report = ValidateContent(assets);
    for (const auto& issue : report.Issues()) Say("{}\n", ContentReport::Line(issue));
    Say("content check: {} error(s)\n", report.Issues().size());
    return report.HasIssues() ? 1 : 0;
}

}  // namespace wg::app
