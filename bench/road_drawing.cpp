// Drawing roads with the rules between roads: a 12 x 12 board with 6 four-part roads, each mid-start
// part drawn along two rows (22 cells), and 1,000 scripted move events of one road's mid-end part that
// sweeps a column up across the other five roads and back, cutting them and letting them regrow, with
// cuttingRoads on. Against the same touched cells fed to a bare RoadSortPath.addCell without rules.
// Prints the time per event and the ratio to the bare cell list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/board/RoadSortPath.h"

namespace {

constexpr int kSize = 12;
constexpr int kRoads = 6;
constexpr int kEvents = 1000;

struct Scene {
    engine::Engine engine;
    RoadSort::BoardLevel* level = nullptr;
    RoadSortGrid* grid = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
    std::vector<RoadSort::DrawablePath*> midStarts;
    RoadSort::DrawablePath* drawn = nullptr;
    std::vector<IntVec2> script;

    // Makes a road part whose only waypoint is cell. level and board must be set already, and the
    // waypoints and the board are assigned before initialize() runs.
    RoadSort::DrawablePath* part(IntVec2 cell, bool touchable) {
        engine::GameObject* object = engine::GameObject::create("Part", &level->transform());
        auto* waypoints = object->addComponent<RoadSort::GridPathWaypoints>();
        waypoints->waypoints = {cell};
        auto* p = object->addComponent<RoadSort::DrawablePath>();
        p->gridPathWaypoints = waypoints;
        p->board = board;
        p->registerTouch = touchable;
        p->initialize();
        return p;
    }

    Scene() {
        // The object stays inactive until defaults is set, so the component becomes active with
        // its defaults already empty; cuttingRoads is then switched on over them.
        engine::GameObject* flagsObject = engine::GameObject::createInactive("Flags");
        FeatureFlags* flags = flagsObject->addComponent<FeatureFlags>();
        flags->defaults = {};
        flagsObject->setActive(true);
        flags->cuttingRoads.setEnabled(true);

        level = engine::GameObject::create("Level")->addComponent<RoadSort::BoardLevel>();
        grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
        grid->gridWidth = grid->gridHeight = kSize;
        grid->resetCellRegistration();
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        board->initialize();
        std::vector<RoadSort::DrawablePathGroup*> groups;
        for (int i = 0; i < kRoads; ++i) {
            const IntVec2 from{0, 2 * i};
            const IntVec2 to{0, 2 * i + 1};
            auto* group = engine::GameObject::create("Road", &level->transform())
                              ->addComponent<RoadSort::DrawablePathGroup>();
            group->board = board;
            // The order matters: index 1 is later taken as the mid-start that gets the long path,
            // and index 2 as the mid-end that is dragged. Each outer part sits on its neighbour's
            // cell but takes no touches.
            for (auto* p : {part(from, false), part(from, true), part(to, true), part(to, false)})
                group->drawablePaths.emplace_back(p);
            group->forceInitialize();
            groups.push_back(group);
        }
        engine.runFrames(2, 1.0f / 60.0f);
        for (int i = 0; i < kRoads; ++i) {
            auto* midStart = groups[size_t(i)]->drawablePaths[1].get();
            std::vector<IntVec2> cells;
            for (int x = 0; x < kSize; ++x)
                cells.push_back({x, 2 * i});
            // Stops at x = 2, so both rows together give 12 + 10 = 22 cells and {1, 2i + 1} stays
            // free beside the mid-end. Going up column 1, the dragged road meets another road on
            // rows 2, 4, 6, 8 and 10 and free cells on the odd rows.
            for (int x = kSize - 1; x >= 2; --x)
                cells.push_back({x, 2 * i + 1});
            midStart->setPath(cells);
            midStarts.push_back(midStart);
        }
        drawn = groups[0]->drawablePaths[2].get();
        // One sweep is 10 cells up (y = 2 to 11) and 10 back (y = 10 to 1), so 1,000 events are 50
        // whole sweeps and the script ends on {1, 1}, where lift() releases. A kEvents that is no
        // multiple of 20 would end it elsewhere.
        while (int(script.size()) < kEvents) {
            for (int y = 2; y < kSize && int(script.size()) < kEvents; ++y)
                script.push_back({1, y});
            for (int y = kSize - 2; y >= 1 && int(script.size()) < kEvents; --y)
                script.push_back({1, y});
        }
    }

    // Picks up the mid-end on its own cell and draws it to {1, 1}, the neighbour of the script's
    // first cell {1, 2}.
    void touchDown() {
        drawn->handleTouchToggled(grid->getWorldCellPosition({0, 1}, true, true), true);
        drawn->handleTouchMoved(grid->getWorldCellPosition({1, 1}, true, true), {});
    }
    // Must close every pass: the scene is shared, and the next touchDown() starts again from {0,
    // 1}.
    void lift() {
        drawn->handleTouchToggled(grid->getWorldCellPosition({1, 1}, true, true), false);
        drawn->backtrackToOrigin();
    }
};

// Built on the first call, which the benchmarks make before their timed loops, and then shared by
// both of them and by main.
Scene& scene() {
    static Scene s;
    return s;
}

void BM_RuledMoves(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.touchDown();
        // Turning the cell into a world position is part of the timed work here, while the bare
        // loop takes cells directly, so the ratio includes that conversion.
        for (IntVec2 cell : s.script)
            s.drawn->handleTouchMoved(s.grid->getWorldCellPosition(cell, true, true), {});
        s.lift();
        benchmark::DoNotOptimize(s.drawn->cells().data());
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
    state.counters["us_per_event"] = benchmark::Counter(
        double(state.iterations()) * kEvents, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RuledMoves)->Unit(benchmark::kMicrosecond);

void BM_BareAddCell(benchmark::State& state) {
    Scene& s = scene();
    auto* bare = engine::GameObject::create("Bare")->addComponent<RoadSort::RoadSortPath>();
    for (auto _ : state) {
        // Reset to the two cells touchDown() covers, so each pass starts from the same path
        // instead of continuing the last one's.
        bare->path = {{0, 1}, {1, 1}};
        for (IntVec2 cell : s.script)
            bare->addCell(cell);
        benchmark::DoNotOptimize(bare->path.data());
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
    state.counters["us_per_event"] = benchmark::Counter(
        double(state.iterations()) * kEvents, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareAddCell)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Microseconds per event of one pass of the script, best of a few passes.
template <class Pass>
double bestMicrosPerEvent(Pass pass) {
    // The minimum leaves out rounds slowed by other work on the machine. pass must run exactly
    // kEvents events, since the result is divided by that: 1,500 us gives 1.5.
    double best = 1e30;
    for (int round = 0; round < 20; ++round) {
        const auto start = std::chrono::steady_clock::now();
        pass();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        if (took.count() < best) best = took.count();
    }
    return best / kEvents;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Measured apart from the library's own runs, so the ratio is printed even when a filter
    // leaves out one or both benchmarks.
    Scene& s = scene();
    const double ruled = bestMicrosPerEvent([&s] {
        s.touchDown();
        for (IntVec2 cell : s.script)
            s.drawn->handleTouchMoved(s.grid->getWorldCellPosition(cell, true, true), {});
        s.lift();
    });
    auto* bare = engine::GameObject::create("Bare")->addComponent<RoadSort::RoadSortPath>();
    const double plain = bestMicrosPerEvent([&s, bare] {
        bare->path = {{0, 1}, {1, 1}};
        for (IntVec2 cell : s.script)
            bare->addCell(cell);
    });
    std::printf("road drawing: %.3f us per move event with the rules, %.3f us bare addCell, ratio %.1f\n",
                ruled, plain, plain > 0 ? ruled / plain : 0.0);
    return 0;
}
