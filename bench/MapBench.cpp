// One battle frame of map upkeep while the hero walks: the four corner lookups,
// and, amortised, the cells made ahead of the view and recycled behind it.
#include <benchmark/benchmark.h>

#include "app/GameComponents.h"
#include "app/GameConfigKinds.h"
#include "battle/IMapWorld.h"
#include "battle/MapManager.h"
#include "config/ConfigManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

class BenchWorld final : public wg::IMapWorld {
public:
    eng::GameObject* background = nullptr;
    eng::GameObject* entities = nullptr;
    eng::Vec2 hero;

    eng::GameObject& BackgroundLayer() override { return *background; }
    eng::GameObject& EntityLayer() override { return *entities; }
    eng::Vec3 HeroPosition() const override { return eng::Vec3(hero); }
    eng::Rect CameraBound() const override { return {hero.x - 6.0f, hero.y - 8.0f, 12.0f, 16.0f}; }
    bool IsInPlay() const override { return true; }
    void SetGroundLook(eng::Vec3, eng::Color) override {}
};

// `state.range(0)`: hero speed in world units per frame (5 is a fast hero at 60 fps).
void MapFrame(benchmark::State& state) {
    eng::RuntimeOptions options;
    options.assets.latencyFrames = 1;
    eng::Runtime runtime(options);
    wg::RegisterGameComponents(runtime.components());
    runtime.assets().AddVirtual("map/Cell",
                                R"({"name": "Cell", "components": [{"type": "MapItem", "objTransformPath": "Objects"}],
                        "children": [{"name": "Objects", "children": [{"name": "Rock"}, {"name": "Bones"}]}]})");
    eng::Scene& scene = runtime.scenes().active();
    BenchWorld world;
    world.background = &scene.CreateObject("Background");
    world.entities = &scene.CreateObject("Entities");
    auto& configs = scene.CreateObject("ConfigManager").AddComponent<wg::ConfigManager>();
    wg::AddGameConfigKinds(configs);
    configs.Dispatch("LevelMapConfig", *eng::json::Parse(R"({"id": "1", "cellSize": {"x": 24, "y": 24},
                                                             "randomMapList": [{"mapPrefab": "map/Cell"}]})"),
                     "bench");
    auto& map = scene.CreateObject("MapManager").AddComponent<wg::MapManager>();
    map.SetWorld(world);
    map.InitLevelConfig("1");

    const float speed = static_cast<float>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        // A square walk, so cells are made and recycled on every side.
        const int leg = (frame / 200) % 4;
        const eng::Vec2 step = leg == 0   ? eng::Vec2(speed, 0)
                               : leg == 1 ? eng::Vec2(0, speed)
                               : leg == 2 ? eng::Vec2(-speed, 0)
                                          : eng::Vec2(0, -speed);
        world.hero += step;
        runtime.RunFrame();
        ++frame;
    }
    benchmark::DoNotOptimize(map.NormalMapCells().size());
}
BENCHMARK(MapFrame)->Arg(1)->Arg(5);

}  // namespace
