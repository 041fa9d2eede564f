// The battle frame with 500 monsters and a volley of 1,000 hero bullets every
// second, each living just under a second, bouncing inside the camera and
// coming back to their pool. "Flight" switches the monsters' boxes off, so the
// frame holds about 1,000 bullets in flight and measures the bullets' own
// cost; "Hits" leaves them on, so each bullet ends on its first monster (no
// damage: the crowd stays the same) and the frame carries the hits' numbers,
// sparks and sounds. Reports time per frame, the heap allocations per frame
// once warm and the bullets alive.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "collision/QuadTreeColliderBox.h"
#include "config/ConfigManager.h"
#include "doubles/ShippedBattle.h"
#include "engine/json/Json.h"
#include "entity/Enemy.h"
#include "entity/Player.h"
#include "skill/ISkillWorld.h"
#include "skill/bullet/Bullet.h"

namespace {

constexpr const char* kVolley = R"({"id": "bench_volley", "skillType": 2, "skillName": "齐射", "isHiddenSkill": true,
    "maxLv": 1, "damageRange": [0, 0], "cd": 1, "fireBulletCount": 1000, "targetType": 1, "bulletMoveSpeed": 4,
    "bulletUpDownRandomOffset": 4, "recoveryDuration": 0.99, "recoveryOnColliderCount": 1, "bounceWall": true,
    "autoSyncMoveDirRotation": true,
    "effectPrefab": "Prefabs/Skill/Nail"})";

int LiveBullets(eng::GameObject& layer) {
    int live = 0;
    for (const auto& child : layer.children()) {
        const wg::Bullet* bullet = child->GetComponent<wg::Bullet>();
        if (bullet != nullptr && !bullet->isDead()) ++live;
    }
    return live;
}

void BulletFrame(benchmark::State& state, bool hits) {
    constexpr int monsters = 500;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wg-bullet-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    test::ShippedBattle shipped(dir.string(), WG_ASSETS_DIR, 1);
    eng::Runtime& runtime = shipped.runtime();
    wg::BattleScene& scene = shipped.scene();
    wg::Player& hero = *scene.player();
    hero.SetMaxHp(1 << 30);
    hero.SetHp(1 << 30);
    wg::ConfigManager::Instance()->Dispatch("SkillConfig", *eng::json::Parse(kVolley), "bench");
    hero.AddOrUpgradeSkill("bench_volley");
    const float radius = std::sqrt(static_cast<float>(monsters) / (3.14159f * 2.0f)) + 3.0f;
    for (int i = 0; i < monsters; ++i) {
        const float r = radius * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(monsters));
        const float a = 2.39996323f * static_cast<float>(i);
        scene.CreateMonster("1", {r * std::cos(a), r * std::sin(a), 0.0f});
    }
    runtime.RunFrames(2);  // the monsters are placed
    if (!hits) {
        for (const auto& enemy : scene.enemyList()) {
            if (enemy) enemy->gameObject().GetComponent<wg::QuadTreeColliderBox>()->SetEnabled(false);
        }
    }
    runtime.RunFrames(240);  // warm: several volleys, so the pool holds a whole one
    eng::GameObject& layer = *wg::ISkillWorld::Current()->EffectLayer();
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    std::int64_t frames = 0;
    double alive = 0.0;
    for (auto _ : state) {
        runtime.RunFrame();
        ++frames;
        state.PauseTiming();
        alive += LiveBullets(layer);
        state.ResumeTiming();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames);
    state.counters["bullets"] = alive / static_cast<double>(frames);
    state.counters["monsters"] = static_cast<double>(scene.LiveEnemyCount());
    std::filesystem::remove_all(dir);
}

BENCHMARK_CAPTURE(BulletFrame, Flight, false)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK_CAPTURE(BulletFrame, Hits, true)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
