// The whole battle frame on the shipped content: the scene's step (camera,
// collision step, monster updates, crowd step), the hero, the map and the
// pickups, with N monsters chasing the hero. Reports time per frame, the
// heap allocations per frame once warm, and the monsters still alive.
#include <benchmark/benchmark.h>

#include "CrowdedBattle.h"

namespace {

void BattleFrame(benchmark::State& state) {
    bench::CrowdedBattle battle("wg-battle-bench", static_cast<int>(state.range(0)));
    eng::Runtime& runtime = battle.runtime();
    // Warm: templates loaded, pools and arrays at size, and the crowd closed in
    // on the hero, so the hero's contacts have stopped growing.
    runtime.RunFrames(600);
    const bench::AllocationsPerFrame allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        runtime.RunFrame();
        ++frames;
    }
    state.counters["allocs/frame"] = allocations.Over(frames);
    state.counters["monsters"] = static_cast<double>(battle.scene().LiveEnemyCount());
}

BENCHMARK(BattleFrame)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
