// The battle frame with the area and summon weapons firing on the shipped
// content: the hero holds the whip, the lightning ring, the meteorite, the
// skeleton bomb and the magic circle at their top level among 300 monsters
// that cannot die (so the monsters' death and loot stay out of the figure),
// with the spawn schedule stopped. The argument adds that many more lasting
// effects spread over the crowd (lightning flashes of a skill that keeps
// them for good, each hitting every monster that walks into it). Reports
// time per frame, heap allocations per frame once warm and the effects
// alive; the run without extra effects is the baseline.
//
// Sound effects are off, so the figure is the weapons' and the hits' own.
// The second argument keeps (1) or drops (0) the monsters' hit feedback
// (damage numbers and sparks), so that the weapons' own work can be read
// apart from it.
//
// Measured (RelWithDebInfo, g++ 12, 240 frames after 900 warm, a shared
// machine with other builds running), before and after hit feedback stepped
// itself and was capped at 50 numbers and 50 sparks on screen:
//   extra 0,    no feedback   0.10 ms/frame      2.1 allocs/frame    9 effects
//   extra 1000, no feedback   1.35 ms/frame      2.3 allocs/frame    1008 effects
//   extra 1000, feedback      13 -> 1.34 ms/frame    11.9k -> 2.3 allocs/frame
// What is left is the same in every row, feedback or not: the frame's own,
// not the hits'.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AllocationCounter.h"
#include "CrowdedBattle.h"
#include "audio/AudioManager.h"
#include "battle/BattleEvent.h"
#include "config/ConfigManager.h"
#include "doubles/ShippedBattle.h"
#include "engine/json/Json.h"
#include "entity/Enemy.h"
#include "entity/Player.h"
#include "framework/PoolManager.h"
#include "skill/BaseSkill.h"
#include "skill/effects/SkillEffectLightingRing.h"

namespace {

constexpr int kMonsters = 300;
constexpr int kWarmFrames = 900;

// A lightning skill whose flashes last for good and which never fires itself.
void AddLastingFlashSkill() {
    const auto record = eng::json::Parse(R"({"id": "bench-flash", "skillType": 5, "isHiddenSkill": true,
        "damageRange": [1, 1], "recoveryDuration": 1000000, "effectPrefab": "Prefabs/Skill/ThunderRing"})");
    wg::ConfigManager::Instance()->Dispatch("SkillConfig", *record, "bench");
}

int LiveEffects(eng::GameObject* layer) {
    int live = 0;
    if (layer == nullptr) return live;
    for (const auto& child : layer->children()) live += child->activeInHierarchy() ? 1 : 0;
    return live;
}

// A copy of the shipped assets whose battle shows no hit feedback.
std::string AssetsWithoutHitFeedback(const std::filesystem::path& dir) {
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(WG_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets / "config" / "BattleConfig.json";
    std::ifstream in(file);
    auto config = eng::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    in.close();
    for (auto& record : (*config)["records"]) {
        record["hpDecNumPrefab"] = "";
        record["enemyHitEffectPrefab"] = "";
    }
    std::ofstream(file) << config->dump();
    return assets.string();
}

void WeaponEffects(benchmark::State& state) {
    const int extraEffects = static_cast<int>(state.range(0));
    const bool hitFeedback = state.range(1) != 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wg-weapon-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    const std::string assets = hitFeedback ? std::string(WG_ASSETS_DIR) : AssetsWithoutHitFeedback(dir);
    test::ShippedBattle shipped((dir / "data").string(), assets, 1);
    eng::Runtime& runtime = shipped.runtime();
    wg::BattleScene& scene = shipped.scene();
    wg::BattleEvent::OnBattleTimeChange().RemoveListener(&scene);  // no more spawns
    wg::AudioManager::Instance()->SetCanPlayEffect(false);
    wg::Player& hero = *scene.player();
    hero.SetMaxHp(1 << 30);
    hero.SetHp(1 << 30);
    for (const char* id : {"1", "4", "21", "22", "23"}) hero.AddOrUpgradeSkillToLv(id, 8);
    AddLastingFlashSkill();
    hero.AddOrUpgradeSkill("bench-flash");
    const float radius = std::sqrt(static_cast<float>(kMonsters) / (3.14159f * 2.0f)) + 2.0f;
    for (int i = 0; i < kMonsters; ++i) {
        const float r = radius * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(kMonsters));
        const float a = 2.39996323f * static_cast<float>(i);  // golden angle: even spread
        scene.CreateMonster("1", {r * std::cos(a), r * std::sin(a), 0.0f});
    }
    runtime.RunFrames(10);  // templates loaded, the circle out
    bench::KeepMonstersAlive(scene);
    wg::BaseSkill* flash = hero.GetSkillById("bench-flash");
    for (int i = 0; i < extraEffects && flash != nullptr; ++i) {
        eng::GameObject* node = wg::PoolManager::Instance()->GetPoolGo(flash->poolName(), scene.EffectLayer());
        if (node == nullptr) break;
        node->SetActive(true);
        const float r = (radius + 2.0f) * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(extraEffects));
        const float a = 2.39996323f * static_cast<float>(i);
        node->transform().SetPosition({r * std::cos(a), r * std::sin(a), 0.0f});
        if (auto* effect = node->GetComponent<wg::SkillEffect_LightingRing>())
            effect->Init(hero, *flash, flash->poolName());
    }
    for (int i = 0; i < kWarmFrames; ++i) {
        bench::KeepMonstersAlive(scene);
        runtime.RunFrame();
    }
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        bench::KeepMonstersAlive(scene);
        runtime.RunFrame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames);
    state.counters["effects"] = static_cast<double>(LiveEffects(scene.EffectLayer()) +
                                                    LiveEffects(scene.SummonLayer()) - scene.LiveEnemyCount() - 1);
    state.counters["monsters"] = static_cast<double>(scene.LiveEnemyCount());
    std::filesystem::remove_all(dir);
}

BENCHMARK(WeaponEffects)
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->ArgNames({"extra", "hitFeedback"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

}  // namespace
