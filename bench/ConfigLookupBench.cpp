// A record looked up by id on a hot path (a spawn, a pickup, a hit): through the
// registry's kind lookup each time, against a table reference held once. The
// last kind of the test order is the registry's slowest to find.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/GameConfigKinds.h"
#include "battle/MonsterOnceSpawnConfig.h"
#include "engine/json/Json.h"

namespace {

constexpr int kRecords = 200;

struct LoadedRegistry {
    wg::ConfigRegistry registry;
    std::vector<std::string> ids;

    LoadedRegistry() {
        wg::AddGameConfigKinds(registry);
        for (int i = 0; i < kRecords; ++i) {
            ids.push_back(std::to_string(i + 1));
            registry.Dispatch("MonsterOnceSpawnConfig", eng::json::Json{{"id", ids.back()}}, "bench");
        }
    }
};

void LookupThroughTheRegistry(benchmark::State& state) {
    const LoadedRegistry loaded;
    for (auto _ : state) {
        for (const std::string& id : loaded.ids)
            benchmark::DoNotOptimize(loaded.registry.Table<wg::MonsterOnceSpawnConfig>().Get(id));
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(LookupThroughTheRegistry);

void LookupInAHeldTable(benchmark::State& state) {
    const LoadedRegistry loaded;
    const auto& table = loaded.registry.Table<wg::MonsterOnceSpawnConfig>();
    for (auto _ : state) {
        for (const std::string& id : loaded.ids) benchmark::DoNotOptimize(table.Get(id));
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(LookupInAHeldTable);

}  // namespace
