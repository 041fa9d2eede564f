// The monsters' own frame work: each frame the crowd steps and every monster
// reads its displacement, faces the hero, counts its contact timer and states
// its next wish. Monsters of the shipped fodder's template fill a ring round
// the hero just outside the view and chase it. The crowd step alone, on the
// same ring in the same run, is the baseline of the ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "app/GameComponents.h"
#include "battle/MonsterConfig.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "entity/Enemy.h"
#include "support/FakeCombatWorld.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kRingInside = 7.0f;
constexpr float kAreaPerMonster = 1.1f;
constexpr int kWarmFrames = 120;

struct Field {
    eng::Runtime runtime;
    test::FakeCombatWorld world;
    wg::MonsterConfig config;
    std::vector<wg::Enemy*> monsters;  // owned by their nodes in the runtime's scene

    explicit Field(int count) {
        wg::RegisterGameComponents(runtime.components());
        config.id = "bench";
        config.hp = 10;
        config.speed = 1.5f;
        config.damage = 1;
        config.damageInterval = 1.0f;
        config.priority = 0.3f;
        world.heroPosition = {};
        const auto tmpl = eng::Template::Decode(R"({"name": "Monster", "components": [
            {"type": "QuadTreeColliderBox", "colliderLayerEnum": 3, "size": {"x": 0.5, "y": 0.45}},
            {"type": "EnemyAnim"},
            {"type": "Enemy", "shadowGo": "Shadow", "spriteTransform": "Picture", "agentRadius": 0.3}],
            "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer", "sprite": "shadow_m"}]},
                         {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "monster_fodder"}]}]})",
                                                "bench/Monster");
        eng::Random rng(20261225);
        const float inside2 = kRingInside * kRingInside;
        const float outside = std::sqrt(inside2 + kAreaPerMonster * static_cast<float>(count) / 3.14159265f);
        monsters.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const float r = std::sqrt(rng.Range(inside2, outside * outside));
            const eng::Vec2 at = eng::RotateDegrees({r, 0.0f}, rng.Range(0.0f, 360.0f));
            eng::GameObject& node = eng::Instantiate(*tmpl, nullptr);
            node.transform().SetPosition(eng::Vec3(at));
            auto* enemy = node.GetComponent<wg::Enemy>();
            enemy->InitMonsterConfig(config);
            enemy->Init();
            monsters.push_back(enemy);
        }
    }

    void Frame() {
        world.crowd.Step(kFrameSeconds);
        for (wg::Enemy* enemy : monsters) enemy->OnUpdate(kFrameSeconds);
    }
};

void Report(benchmark::State& state, int count, std::uint64_t allocations) {
    state.counters["perMonster"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// `state.range(0)`: monsters. One iteration is one frame: crowd step and every monster's step.
void MonsterFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Field field(count);
    for (int f = 0; f < kWarmFrames; ++f) field.Frame();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        field.Frame();
        benchmark::ClobberMemory();
    }
    Report(state, count, bench::AllocationCount() - before);
}
BENCHMARK(MonsterFrame)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline: the same field's crowd step alone, the monsters' wishes held.
void MonsterFrameCrowdOnly(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Field field(count);
    for (int f = 0; f < kWarmFrames; ++f) field.Frame();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        field.world.crowd.Step(kFrameSeconds);
        benchmark::ClobberMemory();
    }
    Report(state, count, bench::AllocationCount() - before);
}
BENCHMARK(MonsterFrameCrowdOnly)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
