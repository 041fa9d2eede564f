// The whole battle frame on the shipped content: the scene's step (camera,
// collision step, monster updates, crowd step), the hero, the map and the
// pickups, with N monsters chasing the hero. Reports time per frame, the
// heap allocations per frame once warm, and the monsters still alive.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "doubles/ShippedBattle.h"
#include "entity/Player.h"

namespace {

void BattleFrame(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wg-battle-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    test::ShippedBattle shipped(dir.string(), WG_ASSETS_DIR, 1);
    eng::Runtime& runtime = shipped.runtime();
    wg::BattleScene& scene = shipped.scene();
    // The hero must outlast the measurement.
    wg::Player& hero = *scene.player();
    hero.SetMaxHp(1 << 30);
    hero.SetHp(1 << 30);
    // A disc around the hero at about two monsters per square unit.
    const float radius = std::sqrt(static_cast<float>(monsters) / (3.14159f * 2.0f)) + 3.0f;
    for (int i = 0; i < monsters; ++i) {
        const float r = radius * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(monsters));
        const float a = 2.39996323f * static_cast<float>(i);  // golden angle: even spread
        scene.CreateMonster("1", {r * std::cos(a), r * std::sin(a), 0.0f});
    }
    // Warm: templates loaded, pools and arrays at size, and the crowd closed in
    // on the hero, so the hero's contacts have stopped growing.
    runtime.RunFrames(600);
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        runtime.RunFrame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames);
    state.counters["monsters"] = static_cast<double>(scene.LiveEnemyCount());
    std::filesystem::remove_all(dir);
}

BENCHMARK(BattleFrame)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
