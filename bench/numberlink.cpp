// Random road-sorting layouts: generateLevel on 5x5, 6x8 and 8x8 boards with 4 pairs (with and without
// pedestrians and required first-road ends) and on 25x25 with short paths. Every board is checked by the
// independent layout checker; a bad board fails the run. The floor beside each case is one plain
// breadth-first flood of the board per placed path. Prints the median time per board and the ratio to
// the floor. Aims: 8x8 at most 0.5 ms per board, 25x25 with short paths under 100 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/RegisterAllTypes.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/util/RandomUtils.h"
#include "tests/game/roadsort/levels/NumberlinkLayoutChecker.h"

namespace {

struct Case {
    std::string name;
    int width;
    int height;
    bool pedestrians;
    bool requiredEnds;
    bool shortPaths;
    int boards;
};

// One flood from a corner over the whole empty board.
int flood(int width, int height) {
    std::vector<char> seen(size_t(width) * size_t(height), 0);
    std::deque<IntVec2> queue{{0, 0}};
    seen[0] = 1;
    int reached = 0;
    static constexpr IntVec2 kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    while (!queue.empty()) {
        const IntVec2 c = queue.front();
        queue.pop_front();
        ++reached;
        for (IntVec2 s : kSteps) {
            const IntVec2 n{c.x + s.x, c.y + s.y};
            if (n.x < 0 || n.y < 0 || n.x >= width || n.y >= height) continue;
            char& mark = seen[size_t(n.y) * size_t(width) + size_t(n.x)];
            if (mark) continue;
            mark = 1;
            queue.push_back(n);
        }
    }
    return reached;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void runCase(const Case& c) {
    engine::Engine engine;
    auto* generator =
        engine::GameObject::create("Generator")->addComponent<RoadSort::NumberlinkLevelGenerator>();
    generator->width = c.width;
    generator->height = c.height;
    generator->numPairs = 4;
    generator->generatePedestrians = c.pedestrians;
    generator->allowShortPaths = c.shortPaths;
    if (c.requiredEnds)
        generator->setRequiredFirstLineEndpoints(IntVec2{0, 0}, IntVec2{c.width - 1, c.height - 1});
    RandomUtils::rand() = engine::Random(uint64_t(c.width * 131 + c.height));
    std::vector<double> board;
    std::vector<double> floor;
    int sink = 0;
    for (int i = 0; i < c.boards; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const RoadSort::BoardLayoutDefinition layout = generator->generateLevel();
        const auto t1 = std::chrono::steady_clock::now();
        for (size_t p = 0; p < layout.paths.size(); ++p)
            sink += flood(c.width, c.height);
        const auto t2 = std::chrono::steady_clock::now();
        board.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        floor.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());

        RoadSortTesting::NumberlinkExpectations x;
        x.width = c.width;
        x.height = c.height;
        x.numPairs = generator->numPairs;
        x.requiredStart = generator->requireFirstColorCellStart;
        x.requiredEnd = generator->requireFirstColorCellEnd;
        x.placedEnds = generator->placedEnds;
        x.placedColors = generator->placedColors;
        const std::string fault = RoadSortTesting::checkNumberlinkLayout(layout, x);
        if (!fault.empty()) {
            std::fprintf(stderr, "%s board %d fails the checker: %s\n", c.name.c_str(), i, fault.c_str());
            std::exit(1);
        }
    }
    const double b = median(board);
    const double f = median(floor);
    std::printf("%-28s median %.4f ms per board, floor %.4f ms, ratio %.1fx (%d)\n", c.name.c_str(), b, f,
                f > 0 ? b / f : 0.0, sink > 0 ? 1 : 0);
}

void numberlinkBoards(benchmark::State& state) {
    const std::vector<Case> cases{
        {"5x5 pedestrians", 5, 5, true, false, false, 2000},
        {"5x5 plain", 5, 5, false, false, false, 2000},
        {"6x8 pedestrians", 6, 8, true, false, false, 2000},
        {"6x8 required ends", 6, 8, false, true, false, 2000},
        {"8x8 pedestrians", 8, 8, true, false, false, 2000},
        {"8x8 plain", 8, 8, false, false, false, 2000},
        {"8x8 required ends", 8, 8, true, true, false, 2000},
        {"25x25 short paths", 25, 25, true, false, true, 40},
    };
    for (auto _ : state)
        for (const Case& c : cases)
            runCase(c);
}

}  // namespace

int main(int argc, char** argv) {
    game::registerAllTypes();
    engine::Log::setEnabled(false);
    benchmark::RegisterBenchmark("numberlink/boards", numberlinkBoards)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
