// One frame in which 10,000 components go live and go away again before their
// first Start, as a wave of pickups collected at once or a panel closed on the
// frame it opened does: every one is added to the pending-start list and
// removed from it.
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kComponents = 10000;

struct Idle : eng::Component {};

void AddAndRemoveBeforeFirstFrame(benchmark::State& state) {
    eng::Runtime runtime;
    eng::Scene& scene = runtime.scenes().active();
    for (auto _ : state) {
        eng::GameObject& holder = scene.CreateObject("Holder");
        for (int i = 0; i < kComponents; ++i) {
            holder.AddComponent<Idle>();
        }
        eng::Destroy(holder);
        runtime.RunFrame();
    }
    state.counters["components"] = kComponents;
}
BENCHMARK(AddAndRemoveBeforeFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
