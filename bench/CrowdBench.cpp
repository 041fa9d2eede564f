// The crowd step alone: monsters of radius 0.3-0.5 fill a ring round the hero
// just outside the view and chase it. Measured after a few seconds of chase,
// so the front ranks already press on each other round the hero.
//
// Measured 2026-12-26 on a shared 15-core EPYC VM under load 31-39 (every
// core busy), one core (taskset), median of 16 runs interleaved with the step
// of square cells met one pair at a time, CPU time per agent:
//   1,000: 108 ns (before: 100 ns; paired ratio 1.08)
//   4,000: 134 ns (before: 127 ns; 1.02)
//  16,000: 115 ns (before: 128 ns; 0.85); 16,000 / 1,000 = 1.07 (before 1.29).
// Per agent at 16,000: 4.6 candidates screened for 1.7 pairs within reach
// (before: 6.5 for 1.6). The smaller rings are denser after the warm-up,
// hence dearer per agent.
// Allocations: one per benchmark run, made by the timing loop, none by the
// step. The machine's load moves these by a quarter from run to run; compare
// builds only in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "crowd/Crowd.h"
#include "engine/core/Random.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kRingInside = 7.0f;  // just outside a portrait view's half height
// Each monster's share of the ring: a little over one diameter apart.
constexpr float kAreaPerMonster = 1.1f;
constexpr int kWarmFrames = 240;

struct Monster {
    crowd::AgentId id;
    float speed;
};

std::vector<Monster> FillRing(crowd::Crowd& crowd, int count) {
    eng::Random rng(20261225);
    const float area = kAreaPerMonster * static_cast<float>(count);
    const float inside2 = kRingInside * kRingInside;
    const float outside = std::sqrt(inside2 + area / 3.14159265f);
    std::vector<Monster> monsters;
    monsters.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Uniform over the ring's area.
        const float r = std::sqrt(rng.Range(inside2, outside * outside));
        const eng::Vec2 at = eng::RotateDegrees({r, 0.0f}, rng.Range(0.0f, 360.0f));
        const float speed = rng.Range(1.0f, 3.0f);
        const crowd::AgentId id = crowd.AddAgent({{at.x, at.y}, rng.Range(0.3f, 0.5f), rng.Range(0.0f, 1.0f), 5.0f});
        monsters.push_back({id, speed});
    }
    return monsters;
}

void Chase(crowd::Crowd& crowd, const std::vector<Monster>& monsters) {
    for (const Monster& m : monsters) crowd.SetTarget(m.id, {0.0f, 0.0f}, m.speed, std::max(2.0f * m.speed, 5.0f));
    crowd.Step(kFrameSeconds);
}

// `state.range(0)`: monsters. Time per iteration is one frame's wishes and step.
void CrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    crowd::Crowd crowd;
    const std::vector<Monster> monsters = FillRing(crowd, count);
    for (int f = 0; f < kWarmFrames; ++f) Chase(crowd, monsters);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        Chase(crowd, monsters);
        benchmark::ClobberMemory();
    }
    // Seconds per agent (printed with its SI prefix, e.g. "95n").
    state.counters["perAgent"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocsPerStep"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                         static_cast<double>(state.iterations()));
}
BENCHMARK(CrowdStep)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace
