// Loading a level list from its content file until its first level's template is ready: lists of 1,000 to
// 100,000 entries that all name one small level template. The list's entries are read and built once;
// a level's template is read only when that level is asked for, so one template is loaded whatever the
// length. Then the structure's lookup of levels spread over the whole list, which must not grow with it.
// Prints the best cost per entry of each length and its ratio to the 1,000-entry list (near 1 when linear).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/register_all_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/RegisterAllTypes.h"
#include "game/core/Level.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionListStructureProvider.h"
#include "game/core/ListBasedLevelStructureManager.h"

namespace {

constexpr int kLengths[] = {1000, 10000, 100000};

// A content folder of its own holding the level template and one list file of each length.
class ListContent {
  public:
    ListContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-level-lists-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "bench");
        std::ofstream(folder_ / "bench/level.json")
            << R"({"name": "Level", "components": [{"type": "Level"}]})";
        for (int length : kLengths) {
            std::ofstream list(folder_ / ("bench/list_" + std::to_string(length) + ".json"));
            list << R"({"name": "Levels", "components": [{"type": "LevelDefinitionList"}], "children": [)";
            for (int k = 1; k <= length; ++k)
                list << (k > 1 ? "," : "") << R"({"name": "Level )" << k
                     << R"(", "components": [{"type": "LevelDefinition", "fields": {"levelPrefabPath": )"
                     << R"("bench/level"}}]})";
            list << "]}";
        }
        engine::ContentRoot::set(folder_);
    }
    ~ListContent() {
        engine::ContentRoot::set({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

  private:
    std::filesystem::path folder_;
};

struct Structure {
    engine::GameObject* object = nullptr;
    ListBasedLevelStructureManager* manager = nullptr;
};

Structure makeStructure(int length) {
    Structure s;
    s.object = engine::GameObject::create("LevelStructure");
    auto* provider = s.object->addComponent<LevelDefinitionListStructureProvider>();
    provider->levelsPrefab = engine::AssetRef<engine::GameObject>("bench/list_" + std::to_string(length));
    s.manager = s.object->addComponent<ListBasedLevelStructureManager>();
    s.manager->structureProviders = {provider};
    return s;
}

// From nothing loaded to the first level's template, as the game manager's first load does; the time of
// that alone (the structure's teardown is not loading), and how many resources it left loaded.
struct FirstLoad {
    double nanos = 0;
    size_t resourcesLoaded = 0;
    bool loaded = false;
};
FirstLoad loadFirstLevel(int length) {
    engine::Resources::unloadAll();
    FirstLoad result;
    const auto began = std::chrono::steady_clock::now();
    Structure s = makeStructure(length);
    s.manager->initialize();
    LevelDefinition* first = s.manager->getLevel(1);
    Level* prefab = first ? first->getLevelPrefab() : nullptr;
    benchmark::DoNotOptimize(prefab);
    result.nanos = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - began).count();
    result.loaded = prefab != nullptr;
    result.resourcesLoaded = engine::Resources::loadedCount();
    engine::destroyImmediate(s.object);
    engine::Resources::unloadAll();
    return result;
}

std::map<int, double> nanosPerEntry;

void BM_LoadListToFirstLevel(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    engine::LogCapture log;
    engine::Engine engine;
    double best = 1e300;
    FirstLoad last;
    for (auto _ : state) {
        last = loadFirstLevel(length);
        state.SetIterationTime(last.nanos * 1e-9);
        best = std::min(best, last.nanos);
    }
    if (!last.loaded) state.SkipWithError("the first level did not load");
    // The list and the one level template asked for, not one template per entry.
    state.counters["resources_loaded"] = double(last.resourcesLoaded);
    nanosPerEntry[length] = best / length;
    state.counters["ns_per_entry"] = best / length;
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_LoadListToFirstLevel)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Lookups of levels spread over the list (display numbers, loop passes) once it is built.
void BM_LookUpLevels(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    engine::LogCapture log;
    engine::Engine engine;
    Structure s = makeStructure(length);
    s.manager->initialize();
    int index = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.manager->getLevel(index));
        index = index % (3 * length) + 7919;
    }
    engine::destroyImmediate(s.object);
    engine::Resources::unloadAll();
}
BENCHMARK(BM_LookUpLevels)->Arg(1000)->Arg(100000);

}  // namespace

int main(int argc, char** argv) {
    engine::registerAllTypes();
    game::registerAllTypes();
    ListContent content;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double base = nanosPerEntry.count(kLengths[0]) ? nanosPerEntry[kLengths[0]] : 0;
    for (const auto& [length, nanos] : nanosPerEntry)
        std::printf(
            "level list of %d entries: %.0f ns per entry to the first level, %.2f x the %d-entry list\n",
            length, nanos, base > 0 ? nanos / base : 0.0, kLengths[0]);
    return 0;
}
