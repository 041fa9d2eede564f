// One frame of drawing 10,000 sprites: building the sorted, culled draw list
// from the scene's sprite renderers, and submitting it through the SDL
// backend (offscreen video driver, so it runs without a display).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"

namespace {

constexpr int kSprites = 10000;
const char* const kKinds[] = {"monster_fodder", "monster_runner", "monster_tank", "gem_small", "coin", "bullet_nail"};

// A runtime with the shipped art and a crowd spread over the visible world.
class Crowd {
public:
    Crowd() : runtime_(Options()) {
        runtime_.render().sprites().LoadFromAssets(runtime_.assets());
        eng::Scene& scene = runtime_.scenes().active();
        scene.CreateObject("Camera").AddComponent<eng::render::Camera>();
        eng::Random random(7);
        for (int i = 0; i < kSprites; ++i) {
            eng::GameObject& node = scene.CreateObject("s");
            // A field of 7.2 by 12.8 units, the same 9:16 shape as the 720 by 1280 view given to
            // Build. The fixed seed repeats the layout on each run.
            node.transform().SetPosition({random.Range(-3.6f, 3.6f), random.Range(-6.4f, 6.4f), 0.0f});
            auto& r = node.AddComponent<eng::render::SpriteRenderer>();
            r.sprite = kKinds[i % std::size(kKinds)];
            // 1,000 of the 10,000 flash. Multiples of ten are even, so i % 6 is 0, 2 or 4 and the
            // flashes fall on monster_fodder, monster_tank and coin only.
            r.hitFlash = i % 10 == 0 ? 0.5f : 0.0f;
        }
    }
    eng::Runtime& runtime() { return runtime_; }

private:
    // Static, since it runs while runtime_ is still to be constructed.
    static eng::RuntimeOptions Options() {
        eng::RuntimeOptions options;
        options.assets.root = WG_ASSETS_DIR;
        return options;
    }
    eng::Runtime runtime_;
};

void BM_BuildDrawList(benchmark::State& state) {
    Crowd crowd;
    // Kept outside the loop so that iterations reuse one list.
    eng::render::DrawList list;
    for (auto _ : state) {
        crowd.runtime().render().Build(list, {720.0f, 1280.0f});
        benchmark::DoNotOptimize(list.items().data());
    }
    // Taken from the last build, so it counts what survived culling, not kSprites.
    state.counters["sprites"] = static_cast<double>(list.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

void BM_BuildAndSubmitDrawList(benchmark::State& state) {
    // Must come before the window opens, since SDL picks its driver when video starts. The final 0
    // leaves a driver already set in the environment alone.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    const auto window = eng::sdl::SdlWindow::Open("bench", 540, 960, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    Crowd crowd;
    // Built after the window and the crowd whose sprites it is given, so it is destroyed before
    // both.
    eng::sdl::SdlRenderer renderer(*window, crowd.runtime().render().sprites());
    eng::render::DrawList list;
    for (auto _ : state) {
        crowd.runtime().render().Build(list, {720.0f, 1280.0f});
        renderer.Submit(list, eng::Color{0.1f, 0.1f, 0.1f, 1.0f});
    }
    // The last frame's figure, not an average.
    state.counters["drawCalls"] = static_cast<double>(renderer.lastDrawCalls());
}
BENCHMARK(BM_BuildAndSubmitDrawList)->Unit(benchmark::kMillisecond);

}  // namespace
