// The whole battle frame on the shipped content: the scene's step (camera,
// collision step, monster updates, crowd step), the hero, the map and the
// pickups, with N monsters chasing the hero. Reports time per frame, the
// heap allocations per frame once warm, and the monsters still alive; then
// the same with every hero weapon firing into the crowd, beside its baseline;
// then the busy screen of a battle in play, whose frame should allocate
// nothing once warm.
#include <benchmark/benchmark.h>

#include "CrowdedBattle.h"
#include "battle/BattleManager.h"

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

long long DamageDealt(const wg::BattleManager& battle) {
    long long total = 0;
    for (const wg::WeaponHurtData& weapon : battle.WeaponHurtDataDict()) total += weapon.hurtValue;
    return total;
}

// The same frame with the hero holding every weapon at level 8 (weapons 1)
// or none at all (weapons 0, the baseline), the crowd kept alive and the
// spawn schedule stopped: the hits and their feedback (damage numbers,
// sparks, sounds) without death or loot. Also reports the weapons' damage
// per frame.
void BattleFrameWeapons(benchmark::State& state) {
    bench::CrowdedBattle battle("wg-battle-weapons-bench", static_cast<int>(state.range(0)));
    eng::Runtime& runtime = battle.runtime();
    wg::BattleScene& scene = battle.scene();
    test::ArmHeroWithEveryWeapon(battle, state.range(1) != 0 ? 8 : 0);
    for (int i = 0; i < 900; ++i) {
        bench::KeepMonstersAlive(scene);
        runtime.RunFrame();
    }
    const long long damageBefore = DamageDealt(*wg::BattleManager::Instance());
    const bench::AllocationsPerFrame allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        bench::KeepMonstersAlive(scene);
        runtime.RunFrame();
        ++frames;
    }
    state.counters["allocs/frame"] = allocations.Over(frames);
    state.counters["damage/frame"] =
        static_cast<double>(DamageDealt(*wg::BattleManager::Instance()) - damageBefore) / static_cast<double>(frames);
    state.counters["monsters"] = static_cast<double>(scene.LiveEnemyCount());
}

BENCHMARK(BattleFrameWeapons)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->ArgNames({"monsters", "weapons"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

// The frame with the screen busy as in play (test::StepBusyBattle): every
// weapon at level 8 hitting 2000 monsters, freezes starting and ending, the
// hero bitten, the clock, kills and coins counting on the HUD. Once warm it
// should allocate nothing; ten battle seconds are measured so that the
// clock's texts change ten times.
void BattleFrameBusyScreen(benchmark::State& state) {
    bench::CrowdedBattle battle("wg-battle-busy-bench", 2000);
    test::ArmHeroWithEveryWeapon(battle, 8);
    int frame = 0;
    for (; frame < 900; ++frame) test::StepBusyBattle(battle, frame);
    const bench::AllocationsPerFrame allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        test::StepBusyBattle(battle, frame++);
        ++frames;
    }
    state.counters["allocs/frame"] = allocations.Over(frames);
    state.counters["monsters"] = static_cast<double>(battle.scene().LiveEnemyCount());
}

BENCHMARK(BattleFrameBusyScreen)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
