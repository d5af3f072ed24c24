// The house-plan puzzle's two hot paths. The spawner's depth analysis (analyzeCells) over a 32 x 32 area
// whose room borders other rooms on two sides (right and top), against an independent breadth-first
// distance map on a plain array, whose values are compared with the spawner's before timing; and one shape
// move per touch event (MoveInShape::moveBy of a held 1 x 1 shape going back and forth across a cell
// border), against the same cell arithmetic and occupancy test on a plain array. Prints the time of each
// and the ratio to its bare counterpart.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/BoardPiece.h"
#include "game/grid/Grid.h"
#include "game/grid/GridPosition.h"
#include "game/grid/GridToggle.h"
#include "game/grid/movein/MoveInHouse.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/grid/movein/MoveInShapeSpawner.h"
#include "median_cpu_reporter.h"

namespace {

constexpr int kSize = 32;

MoveIn::MoveInRoom* addRoom(MoveIn::MoveInHouse& house, IntVec2 low, IntVec2 size) {
    engine::GameObject* object = engine::GameObject::create("Room");
    object->transform().setPosition({float(low.x) + float(size.x) / 2, 0, float(low.y) + float(size.y) / 2});
    auto* grid = object->addComponent<Jam::Grid>();
    grid->gapSize = 0;
    grid->gridWidth = size.x;
    grid->gridHeight = size.y;
    auto* toggle = object->addComponent<Jam::GridToggle>();
    toggle->grid = grid;
    auto* room = object->addComponent<MoveIn::MoveInRoom>();
    room->grid = toggle;
    house.rooms.emplace_back(room);
    return room;
}

// Room A (the spawner's, 32 x 32) with room B to its right and room C above it.
struct Scene {
    engine::Engine engine;
    MoveIn::MoveInHouse* house = engine::GameObject::create("House")->addComponent<MoveIn::MoveInHouse>();
    MoveIn::MoveInShapeSpawner* spawner = nullptr;
    MoveIn::MoveInShape* shape = nullptr;

    Scene() {
        MoveIn::MoveInRoom* a = addRoom(*house, {0, 0}, {kSize, kSize});
        addRoom(*house, {kSize, 0}, {kSize, kSize});
        addRoom(*house, {0, kSize}, {kSize, kSize});
        house->generate();
        house->forceInitialize();
        engine::GameObject* object = engine::GameObject::create("Spawner");
        auto* area = object->addComponent<Jam::Grid>();
        area->gridWidth = area->gridHeight = kSize;
        spawner = object->addComponent<MoveIn::MoveInShapeSpawner>();
        spawner->room = a;
        spawner->grid = area;
        spawner->findHouse();

        engine::GameObject* shapeObject = engine::GameObject::create("Shape");
        auto* piece = shapeObject->addComponent<Jam::BoardPiece>();
        piece->shape = Array2D<bool>(1, 1);
        piece->shape(0, 0) = true;
        auto* position = shapeObject->addComponent<Jam::GridPosition>();
        position->grid = house->grid;
        shape = shapeObject->addComponent<MoveIn::MoveInShape>();
        shape->house = house;
        shape->piece = piece;
        shape->gridPosition = position;
        shape->setCell({10, 10});
        shape->setDragged(true);
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

// Multi-source breadth-first distances from the cells beside rooms B (x = 31) and C (y = 31), 1 on them.
std::vector<int> bareDistances() {
    std::vector<int> d(kSize * kSize, 0);
    std::deque<int> queue;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            if (x == kSize - 1 || y == kSize - 1) {
                d[size_t(x + y * kSize)] = 1;
                queue.push_back(x + y * kSize);
            }
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        const int x = at % kSize, y = at / kSize;
        const int next[4][2] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[0] >= kSize || n[1] < 0 || n[1] >= kSize) continue;
            int& v = d[size_t(n[0] + n[1] * kSize)];
            if (v == 0) {
                v = d[size_t(at)] + 1;
                queue.push_back(n[0] + n[1] * kSize);
            }
        }
    }
    return d;
}

bool sameValues() {
    Scene& s = scene();
    s.spawner->analyzeCells();
    const std::vector<int> bare = bareDistances();
    // A border cell beside both other rooms is listed once per neighbour, so every cell shows up at least
    // once.
    std::vector<bool> seen(bare.size(), false);
    for (const auto* value : s.spawner->cellValues) {
        const size_t at = size_t(value->cell.x + value->cell.y * kSize);
        if (value->value != bare[at]) {
            std::fprintf(stderr, "cell (%d, %d): %d, the bare map %d\n", value->cell.x, value->cell.y,
                         value->value, bare[at]);
            return false;
        }
        seen[at] = true;
    }
    for (size_t at = 0; at < seen.size(); ++at)
        if (!seen[at]) {
            std::fprintf(stderr, "cell %zu not analysed\n", at);
            return false;
        }
    return true;
}

void analyzeCells(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.spawner->analyzeCells();
        benchmark::DoNotOptimize(s.spawner->cellValues.data());
    }
}

void bareAnalysis(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<int> d = bareDistances();
        benchmark::DoNotOptimize(d.data());
    }
}

void shapeMove(benchmark::State& state) {
    Scene& s = scene();
    float step = 0.6f;
    for (auto _ : state) {
        s.shape->moveBy({step, 0, 0});
        step = -step;
    }
    benchmark::DoNotOptimize(s.shape->worldPosition);
}

// The same two axis steps: the cell under the target, the one-step and bounds rules and the occupancy.
void bareMove(benchmark::State& state) {
    std::vector<const void*> occupant(size_t(2 * kSize * 2 * kSize), nullptr);
    const int width = 2 * kSize;
    IntVec2 cell{10, 10};
    float x = 10.5f, step = 0.6f;
    const float z = 10.5f;
    occupant[size_t(cell.x + cell.y * width)] = &cell;
    const auto tryMove = [&](float tx, float tz) {
        const IntVec2 to{int(std::lround(tx - 0.5f)), int(std::lround(tz - 0.5f))};
        if (std::abs(to.x - cell.x) + std::abs(to.y - cell.y) > 1) return false;
        if (to.x < 0 || to.x >= width || to.y < 0 || to.y >= width) return false;
        const void* other = occupant[size_t(to.x + to.y * width)];
        if (other && other != &cell) return false;
        occupant[size_t(cell.x + cell.y * width)] = nullptr;
        cell = to;
        occupant[size_t(cell.x + cell.y * width)] = &cell;
        return true;
    };
    for (auto _ : state) {
        if (tryMove(x + step, float(cell.y) + 0.5f)) x += step;
        benchmark::DoNotOptimize(tryMove(float(cell.x) + 0.5f, z));
        step = -step;
    }
    benchmark::DoNotOptimize(x);
}

}  // namespace

int main(int argc, char** argv) {
    if (!sameValues()) {
        std::fprintf(stderr, "analyzeCells and the bare distance map disagree\n");
        return 1;
    }
    benchmark::RegisterBenchmark("analyze/spawner", analyzeCells)->Iterations(2000);
    benchmark::RegisterBenchmark("analyze/bare", bareAnalysis)->Iterations(2000);
    benchmark::RegisterBenchmark("move/shape", shapeMove)->Iterations(200000);
    benchmark::RegisterBenchmark("move/bare", bareMove)->Iterations(200000);
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double spawner = reporter.nanoseconds["analyze/spawner/iterations:2000"];
    const double bare = reporter.nanoseconds["analyze/bare/iterations:2000"];
    const double move = reporter.nanoseconds["move/shape/iterations:200000"];
    const double bareStep = reporter.nanoseconds["move/bare/iterations:200000"];
    if (spawner > 0 && bare > 0)
        std::printf("\nanalyzeCells 32x32: %.1f us, bare breadth-first map %.1f us, spawner / bare %.2fx\n",
                    spawner / 1000, bare / 1000, spawner / bare);
    if (move > 0 && bareStep > 0)
        std::printf("shape move per touch event: %.1f ns, bare steps %.1f ns, shape / bare %.2fx\n", move,
                    bareStep, move / bareStep);
    benchmark::Shutdown();
    return 0;
}
