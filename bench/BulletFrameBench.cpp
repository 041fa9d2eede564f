// The battle frame with 500 monsters and a volley of 1,000 hero bullets every
// second, each living just under a second, bouncing inside the camera and
// coming back to their pool. "Flight" switches the monsters' boxes off, so the
// frame holds about 1,000 bullets in flight and measures the bullets' own
// cost; "Hits" leaves them on, so each bullet ends on its first monster (no
// damage: the crowd stays the same) and the frame carries the hits' numbers,
// sparks and sounds. Reports time per frame, the heap allocations per frame
// once warm and the bullets alive.
#include <benchmark/benchmark.h>

#include "CrowdedBattle.h"
#include "collision/QuadTreeColliderBox.h"
#include "config/ConfigManager.h"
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
    bench::CrowdedBattle battle("wg-bullet-bench", 500);
    eng::Runtime& runtime = battle.runtime();
    wg::BattleScene& scene = battle.scene();
    wg::ConfigManager::Instance()->Dispatch("SkillConfig", *eng::json::Parse(kVolley), "bench");
    battle.hero().AddOrUpgradeSkill("bench_volley");
    runtime.RunFrames(2);  // the monsters are placed
    if (!hits) {
        for (const auto& enemy : scene.enemyList()) {
            if (enemy) enemy->gameObject().GetComponent<wg::QuadTreeColliderBox>()->SetEnabled(false);
        }
    }
    runtime.RunFrames(240);  // warm: several volleys, so the pool holds a whole one
    eng::GameObject& layer = *wg::ISkillWorld::Current()->EffectLayer();
    const bench::AllocationsPerFrame allocations;
    std::int64_t frames = 0;
    double alive = 0.0;
    for (auto _ : state) {
        runtime.RunFrame();
        ++frames;
        state.PauseTiming();
        alive += LiveBullets(layer);
        state.ResumeTiming();
    }
    state.counters["allocs/frame"] = allocations.Over(frames);
    state.counters["bullets"] = alive / static_cast<double>(frames);
    state.counters["monsters"] = static_cast<double>(scene.LiveEnemyCount());
}

BENCHMARK_CAPTURE(BulletFrame, Flight, false)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK_CAPTURE(BulletFrame, Hits, true)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
