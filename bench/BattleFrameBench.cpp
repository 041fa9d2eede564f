// The whole battle frame on the shipped content: the scene's step (camera,
// collision step, monster updates, crowd step), the hero, the map and the
// pickups, with N monsters chasing the hero. Reports time per frame, the
// heap allocations per frame once warm, and the monsters still alive; then
// the same with every hero weapon firing into the crowd, beside its baseline.
#include <benchmark/benchmark.h>

#include <vector>

#include "CrowdedBattle.h"
#include "battle/BattleEvent.h"
#include "battle/BattleManager.h"
#include "skill/BaseSkill.h"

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

// Every hero weapon kind, at its top level. The bird bomber is a monster's
// attack that blows up its owner, so it stays with the monsters.
constexpr const char* kHeroWeapons[] = {"1", "2", "7", "3", "4", "9", "21", "22", "5", "23", "6"};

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
    wg::BattleEvent::OnBattleTimeChange().RemoveListener(&scene);  // no more spawns
    std::vector<wg::BaseSkill*> held;
    for (const auto& skill : battle.hero().AllSkillList())
        if (wg::BaseSkill* s = skill.Get()) held.push_back(s);
    for (wg::BaseSkill* skill : held) battle.hero().RemoveSkill(*skill);
    if (state.range(1) != 0)
        for (const char* id : kHeroWeapons) battle.hero().AddOrUpgradeSkillToLv(id, 8);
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

}  // namespace
