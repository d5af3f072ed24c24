// Building a road-sorting city: a 2 x 3 segment map of generated 8 x 8 boards, built 100 times, every build
// checked by the independent city checker (a bad city fails the run). The baseline beside it creates, in
// the same run, as many objects with the same components as the build left under the level, without any
// generation. Prints the median time per build, the objects and allocations per build, and the ratio to
// the baseline. Aim: at most 2x the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/alloc_count.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/RegisterAllTypes.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RoadBoardGenerator.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/util/RandomUtils.h"
#include "tests/game/roadsort/levels/RoadCityMapChecker.h"

namespace {

constexpr int kBuilds = 100;

// The shape of a built level: per object its parent's place in the list (-1 for the root's children)
// and the types of its components, Transform left out.
struct ObjectShape {
    int parent = -1;
    std::vector<const engine::TypeInfo*> components;
};

void record(const engine::Transform& t, int parent, std::vector<ObjectShape>& out) {
    for (const engine::Transform* child : t.children()) {
        if (child->gameObject().isDestroyRequested()) continue;
        ObjectShape shape;
        shape.parent = parent;
        for (const auto& component : child->gameObject().components())
            if (component.get() != static_cast<const engine::Component*>(child))
                shape.components.push_back(&component->type());
        out.push_back(shape);
        record(*child, int(out.size()) - 1, out);
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void roadCityBuild(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine engine;
        engine::GameObject* root = engine::GameObject::create("Level");
        auto* level = root->addComponent<RoadSort::RoadSortLevel>();
        engine::GameObject* object = engine::GameObject::create("Maps", &root->transform());
        auto* maps = object->addComponent<RoadSort::RoadLevelMapGenerator>();
        object->addComponent<RoadSort::RoadBoardGenerator>();
        object->addComponent<RoadSort::NumberlinkLevelGenerator>()->numPairs = 4;
        maps->segmentGrid = {2, 3};
        maps->segmentSize = {10, 10};
        maps->boardPadding = {1, 1};
        maps->boardSizeRange = {8, 8};
        std::vector<double> builds;
        std::vector<double> baselines;
        int64_t buildAllocations = 0;
        int64_t baselineAllocations = 0;
        size_t objects = 0;
        for (int i = 0; i < kBuilds; ++i) {
            RandomUtils::rand() = engine::Random(uint64_t(i) * 104729u + 7u);
            maps->triggerMapGeneration();
            const int64_t a0 = bench_alloc::allocations();
            const auto t0 = std::chrono::steady_clock::now();
            const auto meta = maps->triggerBoardGeneration();
            const auto t1 = std::chrono::steady_clock::now();
            buildAllocations += bench_alloc::allocations() - a0;
            builds.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            const std::string fault = meta ? RoadSortTesting::checkBuiltCity(*maps) : "no city";
            if (!fault.empty()) {
                std::fprintf(stderr, "build %d fails the checker: %s\n", i, fault.c_str());
                std::exit(1);
            }

            std::vector<ObjectShape> shapes;
            record(level->transform(), -1, shapes);
            objects += shapes.size();
            const int64_t b0 = bench_alloc::allocations();
            const auto t2 = std::chrono::steady_clock::now();
            engine::GameObject* copy = engine::GameObject::create("Baseline");
            std::vector<engine::GameObject*> made;
            made.reserve(shapes.size());
            for (const ObjectShape& shape : shapes) {
                engine::Transform* parent =
                    shape.parent < 0 ? &copy->transform() : &made[size_t(shape.parent)]->transform();
                engine::GameObject* o = engine::GameObject::create("Object", parent);
                for (const engine::TypeInfo* type : shape.components)
                    o->addComponent(*type);
                made.push_back(o);
            }
            const auto t3 = std::chrono::steady_clock::now();
            baselineAllocations += bench_alloc::allocations() - b0;
            baselines.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
            engine::destroy(copy);
            engine.runFrames(1, 1.0f / 60.0f);
        }
        const double b = median(builds);
        const double f = median(baselines);
        std::printf(
            "city 2x3 of 8x8: median %.3f ms per build, baseline %.3f ms, ratio %.2fx; %zu objects, "
            "%lld allocations per build (baseline %lld)\n",
            b, f, f > 0 ? b / f : 0.0, objects / kBuilds, (long long)(buildAllocations / kBuilds),
            (long long)(baselineAllocations / kBuilds));
        state.counters["ms_per_build"] = b;
        state.counters["ratio"] = f > 0 ? b / f : 0.0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    game::registerAllTypes();
    engine::Log::setEnabled(false);
    benchmark::RegisterBenchmark("road/city_build", roadCityBuild)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
