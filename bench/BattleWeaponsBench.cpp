// The whole battle frame on the shipped content with every hero weapon firing
// at its top level into a large crowd, beside the same frame with no weapon
// at all, both in this run, so the weapons' cost reads as a ratio. The hero
// holds the whip, nail gun, fan, frost bow, lightning ring, elves, meteorite,
// magic circle, shield and skeleton bomb at level 8 and the magnet; the bird
// bomber is a monster's attack that blows up its owner, so it stays with the
// monsters. The crowd cannot die (hit points restored every frame) and the
// spawn schedule is stopped, so the figure holds the hits and their feedback
// (damage numbers, sparks, the hit sound) but no death or loot. Sound effects
// play. Reports time per frame, heap allocations per frame once warm and the
// effects alive and the weapons' damage per frame; "weapons" 0 is the
// baseline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "battle/BattleEvent.h"
#include "doubles/ShippedBattle.h"
#include "entity/Enemy.h"
#include "entity/Player.h"
#include "skill/BaseSkill.h"

namespace {

constexpr int kWarmFrames = 900;
// Every hero weapon kind, at its top level.
constexpr const char* kWeapons[] = {"1", "2", "7", "3", "4", "9", "21", "22", "5", "23", "6"};

void KeepMonstersAlive(wg::BattleScene& scene) {
    for (const auto& handle : scene.enemyList()) {
        if (wg::Enemy* enemy = handle.Get()) {
            enemy->SetMaxHp(1 << 30);
            enemy->SetHp(1 << 30);
        }
    }
}

long long DamageDealt(const wg::BattleManager& battle) {
    long long total = 0;
    for (const wg::WeaponHurtData& weapon : battle.WeaponHurtDataDict()) total += weapon.hurtValue;
    return total;
}

int LiveChildren(eng::GameObject* layer) {
    int live = 0;
    if (layer == nullptr) return live;
    for (const auto& child : layer->children()) live += child->activeInHierarchy() ? 1 : 0;
    return live;
}

void BattleWeapons(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    const bool weapons = state.range(1) != 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wg-battle-weapons-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    test::ShippedBattle shipped(dir.string(), WG_ASSETS_DIR, 1);
    eng::Runtime& runtime = shipped.runtime();
    wg::BattleScene& scene = shipped.scene();
    wg::BattleEvent::OnBattleTimeChange().RemoveListener(&scene);  // no more spawns
    wg::Player& hero = *scene.player();
    hero.SetMaxHp(1 << 30);
    hero.SetHp(1 << 30);
    std::vector<wg::BaseSkill*> held;
    for (const auto& skill : hero.AllSkillList())
        if (wg::BaseSkill* s = skill.Get()) held.push_back(s);
    for (wg::BaseSkill* skill : held) hero.RemoveSkill(*skill);
    if (weapons)
        for (const char* id : kWeapons) hero.AddOrUpgradeSkillToLv(id, 8);
    const float radius = std::sqrt(static_cast<float>(monsters) / (3.14159f * 2.0f)) + 3.0f;
    for (int i = 0; i < monsters; ++i) {
        const float r = radius * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(monsters));
        const float a = 2.39996323f * static_cast<float>(i);  // golden angle: even spread
        scene.CreateMonster("1", {r * std::cos(a), r * std::sin(a), 0.0f});
    }
    // Warm: templates loaded, pools and arrays at size, the crowd closed in.
    for (int i = 0; i < kWarmFrames; ++i) {
        KeepMonstersAlive(scene);
        runtime.RunFrame();
    }
    const long long damageBefore = DamageDealt(shipped.battle());
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        KeepMonstersAlive(scene);
        runtime.RunFrame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames);
    state.counters["damage/frame"] =
        static_cast<double>(DamageDealt(shipped.battle()) - damageBefore) / static_cast<double>(frames);
    state.counters["monsters"] = static_cast<double>(scene.LiveEnemyCount());
    state.counters["effects"] = static_cast<double>(LiveChildren(scene.EffectLayer()));
    std::filesystem::remove_all(dir);
}

BENCHMARK(BattleWeapons)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->ArgNames({"monsters", "weapons"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

}  // namespace
