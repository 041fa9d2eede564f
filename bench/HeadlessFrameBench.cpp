// One headless frame of the game standing in the lobby, as `--headless` runs
// it: the launch screen tapped, every config record loaded, the lobby shown.
// A steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "platform_desktop/CurlGlobal.h"

namespace {

constexpr int kLoadFrames = 600;

void HeadlessLobbyFrame(benchmark::State& state) {
    // Declared before the session so that it outlives it.
    const wg::CurlGlobal curl;
    const eng::LogCapture quiet;
    // The clock's tick count gives each run a directory name of its own, to keep data saved by an
    // earlier run out of this one.
    const auto dataDir =
        std::filesystem::temp_directory_path() /
        ("wasteland-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    wg::app::AppOptions options;
    options.headless = true;
    options.frames = kLoadFrames;
    options.seed = 1;
    options.dataDir = dataDir.string();
    options.assetsDir = WG_ASSETS_DIR;
    {
        // The inner block ends the session before its data directory is deleted.
        wg::app::GameSession session(options);
        session.Start();
        eng::Runtime& runtime = session.runtime();
        for (int frame = 0; frame < kLoadFrames; ++frame) runtime.RunFrame();
        // Instance is tested for null before use. A failure skips the timing but does not return,
        // so the directory is still removed below.
        if (wg::ConfigManager::Instance() == nullptr || !wg::ConfigManager::Instance()->AllConfigLoaded()) {
            state.SkipWithError("the lobby did not finish loading");
        } else {
            // Read after loading, so that loading's allocations stay out of the figure.
            const std::uint64_t before = bench::AllocationCount();
            for (auto _ : state) runtime.RunFrame();
            state.counters["allocs/frame"] =
                static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
        }
    }
    std::error_code ignored;
    // The error_code overload reports failure without throwing, so a failed removal leaves the
    // result standing.
    std::filesystem::remove_all(dataDir, ignored);
}

BENCHMARK(HeadlessLobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
