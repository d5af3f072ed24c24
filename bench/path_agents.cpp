// Path agents on drawn roads.
//
// Stepping: 100 agents on 10 roads and 1,000 agents on 50 roads (straight roads of 280 cells, agents 2.5
// apart, so they drive freely and block only their neighbours' look-ups) for 10,000 frames of 1/60 s,
// against a bare loop that advances the same distances on the same vertex paths with one point query
// each. Prints ms per frame and the ratio to the bare loop (aim: at most 6x, 1,000 agents under 2 ms).
// Also the start packing of 100 agents as load time, and 100 followers (31 candidate places each).
//
// Road-change fan-out: a spawner's redraw (new curve, every agent moved onto it) of roads of 10, 40 and
// 200 cells carrying 10 and 100 agents (aim: 40 cells with 10 agents under 0.5 ms), and its growth.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/best_time.h"
#include "bench/median_cpu_reporter.h"
#include "engine/bezier/bezier_path.h"
#include "engine/bezier/vertex_path.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentFollower.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRoadCells = 280;
constexpr int kFrames = 10000;
constexpr float kSpacing = 2.5f;

// A level with one grid and a board over it, the grid `width` x `height` cells.
struct Board {
    engine::Engine engine;
    RoadSort::BoardLevel* level = nullptr;
    RoadSortGrid* grid = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;

    Board(int width, int height) {
        engine::GameObject* flagsObject = engine::GameObject::createInactive("Flags");
        flagsObject->addComponent<FeatureFlags>()->defaults = {};
        flagsObject->setActive(true);
        level = engine::GameObject::create("Level")->addComponent<RoadSort::BoardLevel>();
        grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
        grid->gridWidth = width;
        grid->gridHeight = height;
        grid->resetCellRegistration();
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        board->initialize();
        board->active = true;
    }
    engine::Vector3 centre(IntVec2 cell) const { return grid->getWorldCellPosition(cell, true, true); }
};

struct Traffic : Board {
    std::vector<engine::VertexPath> roads;
    std::vector<RoadSort::PathAgent*> agents;
    // The bare loop's state: which road and how far along it.
    std::vector<int> roadOf;
    std::vector<float> distances;

    Traffic(int agentCount, int roadCount) : Board(kRoadCells + 2, roadCount * 2 + 2) {
        for (int r = 0; r < roadCount; ++r) {
            const engine::Vector3 a = centre({1, 2 * r + 1});
            const engine::Vector3 b = centre({kRoadCells, 2 * r + 1});
            roads.emplace_back(engine::BezierPath({a, b}), 0.0f, 0.0f);
        }
        for (int i = 0; i < agentCount; ++i) {
            const int road = i % roadCount;
            const float at = 0.5f + kSpacing * float(i / roadCount);
            auto* agent =
                engine::GameObject::create("Agent", &level->transform())->addComponent<RoadSort::PathAgent>();
            agent->board = board;
            agent->setPath(roads[size_t(road)]);
            agent->state = RoadSort::PathAgent::State::Moving;
            agent->setDistance(at);
            agent->orientToDistance(at);
            agent->handleMoved();
            agents.push_back(agent);
            roadOf.push_back(road);
            distances.push_back(at);
        }
    }
    void stepAgents() {
        for (RoadSort::PathAgent* agent : agents)
            agent->tick(kFrame);
    }
    void stepBare(engine::Vector3& sink) {
        for (size_t i = 0; i < distances.size(); ++i) {
            distances[i] += 1.5f * kFrame;
            sink = sink + roads[size_t(roadOf[i])].getPointAtDistance(distances[i],
                                                                      engine::EndOfPathInstruction::Stop);
        }
    }
};

void BM_AgentFrame(benchmark::State& state) {
    Traffic traffic(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        traffic.stepAgents();
}
BENCHMARK(BM_AgentFrame)
    ->Args({100, 10})
    ->Args({1000, 50})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFrames);

void BM_BareFrame(benchmark::State& state) {
    Traffic traffic(int(state.range(0)), int(state.range(1)));
    engine::Vector3 sink;
    for (auto _ : state) {
        traffic.stepBare(sink);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_BareFrame)
    ->Args({100, 10})
    ->Args({1000, 50})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFrames);

// One spawner on a road of `cells` cells with `agentCount` standing agents.
struct Redraw : Board {
    RoadSort::PathAgentSpawner* spawner = nullptr;
    std::vector<IntVec2> cells;

    Redraw(int cellCount, int agentCount) : Board(cellCount + 2, 3) {
        for (int x = 1; x <= cellCount; ++x)
            cells.push_back({x, 1});
        spawner = engine::GameObject::create("Spawner", &level->transform())
                      ->addComponent<RoadSort::PathAgentSpawner>();
        spawner->board = board;
        spawner->agentRadius = 0.05f;
        spawner->setPaths(cells, {});
        const float length = spawner->path->length();
        for (int i = 0; i < agentCount; ++i) {
            RoadSort::PathAgent* agent = spawner->spawnAgent();
            agent->speed = 0.0f;
            const float at = 0.1f + (length - 0.3f) * float(i) / float(agentCount);
            agent->setDistance(at);
            agent->orientToDistance(at);
            agent->handleMoved();
        }
        engine.runFrames(1, kFrame);
    }
};

void BM_RoadRedraw(benchmark::State& state) {
    Redraw redraw(int(state.range(0)), int(state.range(1)));
    int done = 0;
    for (auto _ : state) {
        redraw.spawner->setPaths(redraw.cells, {});
        if (++done % 64 == 0) {
            // Lets the replaced curves' objects go.
            state.PauseTiming();
            redraw.engine.runFrames(1, kFrame);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RoadRedraw)
    ->Args({10, 10})
    ->Args({40, 10})
    ->Args({200, 10})
    ->Args({10, 100})
    ->Args({40, 100})
    ->Args({200, 100})
    ->Unit(benchmark::kMicrosecond);

// Milliseconds per frame of `frames` frames, best of a few runs, each on a fresh scene.
template <class Step>
double msPerFrame(int agents, int roads, Step step) {
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        Traffic traffic(agents, roads);
        const double nanos = bestNanos([&] { step(traffic); }, kFrames, 1);
        best = std::min(best, nanos / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const auto& [agents, roads] : {std::pair{100, 10}, std::pair{1000, 50}}) {
        const double stepped = msPerFrame(agents, roads, [](Traffic& t) { t.stepAgents(); });
        engine::Vector3 sink;
        const double bare = msPerFrame(agents, roads, [&sink](Traffic& t) { t.stepBare(sink); });
        std::printf("agent stepping: %d agents on %d roads: %.4f ms per frame, bare %.4f ms, ratio %.1f\n",
                    agents, roads, stepped, bare, bare > 0 ? stepped / bare : 0.0);
    }

    {
        // Load time: 100 start agents spawned at the start of a 110-unit road and packed toward its end.
        Board board(102, 3);
        auto* spawner = engine::GameObject::create("Spawner", &board.level->transform())
                            ->addComponent<RoadSort::PathAgentSpawner>();
        spawner->board = board.board;
        spawner->agentRadius = 0.5f;
        spawner->maxConcurrentAgentsAtInitialization = 100;
        for (int x = 1; x <= 100; ++x)
            spawner->cells.push_back({x, 1});
        spawner->forceInitialize();
        const double nanos = bestNanos([&] { board.engine.runFrames(1, kFrame); }, 1, 1);
        std::printf("start packing: %zu agents placed in %.2f ms\n", spawner->getAgents().size(),
                    nanos / 1e6);
    }

    {
        // Followers: one behind each of 100 agents.
        Traffic traffic(100, 10);
        std::vector<RoadSort::PathAgentFollower*> followers;
        for (RoadSort::PathAgent* agent : traffic.agents) {
            auto* follower = engine::GameObject::create("Follower", &traffic.level->transform())
                                 ->addComponent<RoadSort::PathAgentFollower>();
            follower->followedAgent = agent;
            follower->distance = agent->distance - 1.0f;
            followers.push_back(follower);
        }
        const double nanos = bestNanos(
            [&] {
                traffic.stepAgents();
                for (RoadSort::PathAgentFollower* f : followers)
                    f->move();
            },
            1000, 3);
        const double agentsOnly = bestNanos([&] { traffic.stepAgents(); }, 1000, 3);
        std::printf("followers: %.3f us per follower move (31 candidates)\n",
                    (nanos - agentsOnly) / 1e3 / double(followers.size()));
    }

    const auto& ns = reporter.nanoseconds;
    auto redraw = [&ns](int cells, int agents) {
        const auto it = ns.find("BM_RoadRedraw/" + std::to_string(cells) + "/" + std::to_string(agents));
        return it == ns.end() ? 0.0 : it->second / 1e3;
    };
    for (int agents : {10, 100})
        std::printf(
            "road redraw with %d agents: %.3f ms (10 cells), %.3f ms (40), %.3f ms (200); 200/10 growth "
            "%.1fx\n",
            agents, redraw(10, agents), redraw(40, agents), redraw(200, agents),
            redraw(10, agents) > 0 ? redraw(200, agents) / redraw(10, agents) : 0.0);
    return 0;
}
