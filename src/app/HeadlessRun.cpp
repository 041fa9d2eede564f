#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/GameSession.h"
#include "battle/BattleCameraView.h"
#include "battle/LevelMapCheck.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"

namespace wg::app {
namespace {

// Frames a config load may take before it counts as stuck.
constexpr int kMaxConfigLoadFrames = 100000;

}  // namespace

int RunHeadless(const AppOptions& options) {
    GameSession session(options);
    session.Start();
    session.runtime().RunFrames(std::max(0, options.frames - GameSession::kStartFrames));
    const auto& config = *ConfigManager::Instance();
    fmt::print("headless run finished: {} frames, {} config records loaded{}, seed {}\n", options.frames,
               config.RecordCount(), config.AllConfigLoaded() ? "" : " (loading not finished)", session.seed());
    return 0;
}

int RunContentValidation(const AppOptions& options) {
    int errors = 0;
    const int sink = eng::Log::AddSink([&errors](const eng::LogRecord& record) {
        if (record.level >= eng::LogLevel::Error) ++errors;
    });
    {
        // Only the config registry: a check must not touch the player's saves.
        eng::Runtime runtime(RuntimeOptionsFor(options, options.seed.value_or(1)));
        auto& config = runtime.scenes().active().CreateObject(std::string(ConfigManager::kTypeName))
                           .AddComponent<ConfigManager>();
        config.LoadConfig({});
        for (int frame = 0; frame < kMaxConfigLoadFrames && !config.AllConfigLoaded(); ++frame) runtime.RunFrame();
        if (!config.AllConfigLoaded()) eng::Log::Error("配置加载未完成");
        for (const auto& map : config.LevelMapConfigData().GetAll())
            CheckLevelMapConfig(*map, BattleCameraViewSize(kBattleWidestAspect));
    }
    eng::Log::RemoveSink(sink);
    fmt::print("content check: {} error(s)\n", errors);
    return errors > 0 ? 1 : 0;
}

}  // namespace wg::app
