// Autosolve, the fill booster and the erase booster on 5 boards of 8 four-part roads each (20 x 16 cells;
// solutions of 10 to 40 cells, each along one row and back along the next), against an independent
// brute-force checker that verifies, from the grid's cell registry alone, that every road covers every cell
// of its solution. Prints the time per board of each operation and its ratio to the checker (aim: each
// under 1 ms per board, within 10x of the checker).
//
// Goal polls: the goal manager's half-second poll over an and-goal of 8 connect-group goals on a solved
// board, and on an unsolved one (where the aid is asked of every road).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/best_time.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/FeatureFlags.h"
#include "game/core/InputManager.h"
#include "game/grid/Cell.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/GoalBasedAction.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/PathAgentGoalManager.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"

namespace {

constexpr int kBoards = 5;
constexpr int kRoads = 8;
constexpr int kWidth = 20;
constexpr int kHeight = 2 * kRoads;
constexpr int kMinCells = 10;
constexpr int kMaxCells = 40;
constexpr int kRounds = 7;

// Road r of board b: row 2r to the right, then back along row 2r + 1; 10 to 40 cells.
std::vector<IntVec2> solutionOf(int b, int r) {
    const int length = kMinCells + (r * 11 + b * 7) % (kMaxCells - kMinCells + 1);
    std::vector<IntVec2> cells;
    for (int i = 0; i < length; ++i)
        cells.push_back(i < kWidth ? IntVec2{i, 2 * r} : IntVec2{2 * kWidth - 1 - i, 2 * r + 1});
    return cells;
}

struct Board {
    RoadSort::BoardLevel* level = nullptr;
    RoadSortGrid* grid = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
    std::shared_ptr<RoadSort::BoardGenerationRecord> meta;
    std::vector<RoadSort::DrawablePathGroup*> groups;
    RoadSort::PathAgentGoalManager* manager = nullptr;

    RoadSort::DrawablePath* part(IntVec2 cell, bool touchable) {
        engine::GameObject* object = engine::GameObject::create("Part", &level->transform());
        auto* waypoints = object->addComponent<RoadSort::GridPathWaypoints>();
        waypoints->grid = grid;
        waypoints->waypoints = {cell};
        auto* p = object->addComponent<RoadSort::DrawablePath>();
        p->gridPathWaypoints = waypoints;
        p->board = board;
        p->registerTouch = touchable;
        p->initialize();
        return p;
    }

    explicit Board(int b) {
        // The level finds its touch hub when it wakes, so the hub comes first.
        engine::GameObject* levelObject = engine::GameObject::createInactive("Level");
        level = levelObject->addComponent<RoadSort::BoardLevel>();
        engine::GameObject::create("Input", &level->transform())->addComponent<Vimbel::InputManager>();
        levelObject->setActive(true);
        grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
        grid->gridWidth = kWidth;
        grid->gridHeight = kHeight;
        grid->resetCellRegistration();
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        board->initialize();
        meta = std::make_shared<RoadSort::BoardGenerationRecord>();
        engine::GameObject* goals = engine::GameObject::create("Goals", &level->transform());
        auto* all = goals->addComponent<RoadSort::AndGoal>();
        for (int r = 0; r < kRoads; ++r) {
            const std::vector<IntVec2> solution = solutionOf(b, r);
            auto* group = engine::GameObject::create("Road", &level->transform())
                              ->addComponent<RoadSort::DrawablePathGroup>();
            group->board = board;
            group->solutionPath = solution;
            for (auto* p : {part(solution.front(), false), part(solution.front(), true),
                            part(solution.back(), true), part(solution.back(), false)})
                group->drawablePaths.emplace_back(p);
            group->forceInitialize();
            groups.push_back(group);
            auto* goal = goals->addComponent<RoadSort::ConnectGroupGoal>();
            goal->group = group;
            all->goals.emplace_back(goal);
            meta->pathGroups.emplace_back(group);
            meta->solutionPaths.push_back(solution);
            meta->pathGoals.emplace_back(goal);
            meta->pathVisualizers.emplace_back();
            meta->agentSpawners.emplace_back();
            meta->agentSwallowers.emplace_back();
        }
        board->levelMeta = meta;
        manager = engine::GameObject::create("GoalManager", &level->transform())
                      ->addComponent<RoadSort::PathAgentGoalManager>();
        manager->addGoal({all, {goals->addComponent<RoadSort::CallbackGoalAction>()}});
        manager->uncompleteGoals = manager->goals;
        board->goalManager = manager;
    }

    void reset() {
        for (RoadSort::DrawablePathGroup* group : groups) {
            for (const auto& p : group->drawablePaths)
                if (p) p->setLockedFirmly(false);
            group->backtrackToOrigin();
        }
        board->reset();
    }
};

// The independent check: every cell of every road's solution holds one of that road's parts in the grid's
// registry, found by scanning the cell's occupants.
bool everyRoadConnects(const Board& b) {
    for (size_t r = 0; r < b.groups.size(); ++r) {
        const RoadSort::DrawablePathGroup* group = b.groups[r];
        for (IntVec2 cell : b.meta->solutionPaths[r]) {
            const Jam::Cell* registered = b.grid->getCell(cell);
            if (!registered) return false;
            bool found = false;
            registered->forEachComponent([&](const Jam::CellComponent* occupant) {
                for (const auto& p : group->drawablePaths)
                    found = found || static_cast<const Jam::CellComponent*>(p.get()) == occupant;
            });
            if (!found) return false;
        }
    }
    return true;
}

struct Scene {
    engine::Engine engine;
    std::vector<std::unique_ptr<Board>> boards;

    Scene() {
        engine::GameObject* flagsObject = engine::GameObject::createInactive("Flags");
        flagsObject->addComponent<FeatureFlags>()->defaults = {};
        flagsObject->setActive(true);
        rebuild();
    }
    void rebuild() {
        for (auto& b : boards)
            engine::destroy(&b->level->gameObject());
        boards.clear();
        for (int b = 0; b < kBoards; ++b)
            boards.push_back(std::make_unique<Board>(b));
        engine.runFrames(2, 1.0f / 60.0f);
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_Autosolve(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        for (auto& b : s.boards)
            b->board->autosolve();
        state.PauseTiming();
        for (auto& b : s.boards)
            b->reset();
        state.ResumeTiming();
    }
    state.counters["us_per_board"] = benchmark::Counter(
        double(state.iterations()) * kBoards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Autosolve)->Unit(benchmark::kMicrosecond);

void BM_Checker(benchmark::State& state) {
    Scene& s = scene();
    for (auto& b : s.boards)
        b->board->autosolve();
    for (auto _ : state)
        for (auto& b : s.boards)
            benchmark::DoNotOptimize(everyRoadConnects(*b));
    for (auto& b : s.boards)
        b->reset();
    state.counters["us_per_board"] = benchmark::Counter(
        double(state.iterations()) * kBoards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Checker)->Unit(benchmark::kMicrosecond);

void BM_GoalPoll(benchmark::State& state) {
    Scene& s = scene();
    const bool solved = state.range(0) != 0;
    Board& b = *s.boards.front();
    if (solved) b.board->autosolve();
    for (auto _ : state)
        b.manager->evaluateGoals();
    b.reset();
    state.SetLabel(solved ? "solved board" : "unsolved board");
}
BENCHMARK(BM_GoalPoll)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Microseconds per board of `op` over the 5 boards, best of the rounds; `prepare` runs untimed first.
template <class Prepare, class Op>
double bestMicrosPerBoard(Prepare prepare, Op op) {
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        const double nanos = bestNanos(op, 1, 1);
        if (nanos < best) best = nanos;
    }
    return best / 1000.0 / kBoards;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Scene& s = scene();
    bool allConnected = true;
    const double autosolve = bestMicrosPerBoard(
        [&s] {
            for (auto& b : s.boards)
                b->reset();
        },
        [&s] {
            for (auto& b : s.boards)
                b->board->autosolve();
        });
    for (auto& b : s.boards)
        allConnected = allConnected && everyRoadConnects(*b);
    const double checker = bestMicrosPerBoard([] {},
                                              [&s, &allConnected] {
                                                  for (auto& b : s.boards)
                                                      allConnected = everyRoadConnects(*b) && allConnected;
                                              });
    // Fill: every road of a board, one booster after another, longest first.
    const double fill = bestMicrosPerBoard(
        [&s] {
            for (auto& b : s.boards)
                b->reset();
        },
        [&s] {
            for (auto& b : s.boards)
                for (int r = 0; r < kRoads; ++r)
                    b->board->autoFillBestPath(false);
        });
    for (auto& b : s.boards)
        allConnected = allConnected && everyRoadConnects(*b);
    // Erase: every road but the first, shortest first; the boards are built again for each round.
    const double erase = bestMicrosPerBoard([&s] { s.rebuild(); },
                                            [&s] {
                                                for (auto& b : s.boards)
                                                    for (int r = 1; r < kRoads; ++r)
                                                        b->board->eraseShortestPath(false);
                                            });
    std::printf(
        "road boosters per board of %d roads: autosolve %.1f us, fill of every road %.1f us, erase of 7 "
        "roads "
        "%.1f us; checker %.1f us (ratios %.1f, %.1f, %.1f); every road connected: %s\n",
        kRoads, autosolve, fill, erase, checker, autosolve / checker, fill / checker, erase / checker,
        allConnected ? "yes" : "NO");
    return allConnected ? 0 : 1;
}
