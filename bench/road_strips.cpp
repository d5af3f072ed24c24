// A 30-cell road redrawn once per drag step through its path visualizer (cell path to points, the Bézier
// path, both strips of the default style with their arrays and sub-meshes), against a bare loop filling
// the same vertex, UV, normal and index arrays of two strips from the same vertex path. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "engine/bezier/vertex_path.h"
#include "engine/pathscene/path_creator.h"
#include "engine/register_all_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/RegisterAllTypes.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "median_cpu_reporter.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A snake over a 10 x 10 grid: 30 cells, turning every few.
std::vector<IntVec2> snake() {
    // Each leg starts one step past the previous corner, so no cell repeats; the first three legs
    // give 10, 4 and 9 cells.
    std::vector<IntVec2> cells;
    for (int x = 0; x < 10; ++x)
        cells.push_back({x, 1});
    for (int y = 2; y < 6; ++y)
        cells.push_back({9, y});
    for (int x = 8; x >= 0; --x)
        cells.push_back({x, 5});
    for (int y = 6; cells.size() < 30; ++y)
        cells.push_back({0, y});
    return cells;
}

struct Scene {
    engine::Engine engine;
    RoadSort::PathVisualizer* visualizer = nullptr;
    RoadSort::PathVisualizer::RoadWrapper wrapper;
    std::vector<IntVec2> cells = snake();
    Scene() {
        auto* level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
        auto* grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
        grid->gridWidth = 10;
        grid->gridHeight = 10;
        auto* board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        visualizer = engine::GameObject::create("PathVisualizer", &level->transform())
                         ->addComponent<RoadSort::PathVisualizer>();
        visualizer->board = board;
        // The first draw happens here, so path() has a road to read even when only the bare
        // benchmark runs.
        redraw();
    }
    void redraw() { visualizer->draw(cells, wrapper, Vector2{}, true, true); }
    // Valid only after a draw has filled the wrapper. bare() can keep the reference through its
    // loop because nothing redraws there.
    const engine::VertexPath& path() const { return wrapper.roadDrawer->getRoad()->bezierPath->path(); }
};

Scene& scene() {
    static Scene s;
    return s;
}

void visualizer(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.redraw();
        benchmark::ClobberMemory();
    }
    state.counters["rings"] = s.path().numPoints();
}

// Two strips' arrays (8n + 8 vertices, UVs and normals; top, bottom and side indices) from the same path.
void bare(benchmark::State& state) {
    Scene& s = scene();
    const engine::VertexPath& p = s.path();
    const int n = p.numPoints();
    // Offsets from a ring's first vertex; 8 to 15 lie on the next ring. The third ring starts at
    // 16, so its top triangles are 16, 24, 17 and 17, 24, 25.
    const int quad[6] = {0, 8, 1, 1, 8, 9};
    // Uses only vertices 4 to 7 of each ring, the ones with sideways normals: the first two
    // triangles form the left side (even offsets), the last two the right side (odd offsets).
    const int sideMap[12] = {4, 6, 14, 12, 4, 14, 5, 15, 7, 13, 15, 5};
    // Distances from the centre line to an edge, so the strips are twice as wide: 0.484 and 0.77.
    const float widths[2] = {0.22f * 1.1f, 0.35f * 1.1f};
    for (auto _ : state) {
        for (float w : widths) {
            std::vector<Vector3> vertices(size_t(8 * n + 8)), normals(vertices.size());
            std::vector<Vector2> uvs(vertices.size());
            // For n = 3 there are 32 vertices, 12 top indices and 36 side indices; the last 12
            // side indices are not written below and stay zero. n must be at least 1.
            std::vector<int> top(size_t(6 * (n - 1))), bottom(top.size()), side(size_t(12 * n));
            for (int i = 0; i < n; ++i) {
                const Vector3 t = p.tangents()[size_t(i)], up = Vector3::up();
                // Despite its name, down points up; subtracting it gives the lower edge, 0.75
                // below the upper one.
                const Vector3 right = Vector3::cross(up, t), down = up * 0.75f;
                const Vector3 a = p.points()[size_t(i)] - right * w, b = p.points()[size_t(i)] + right * w;
                const int v = 8 * i;
                const float tau = p.times()[size_t(i)];
                // Four corner positions, each stored twice, because the top or bottom face and the
                // side face need different normals at the same edge.
                const Vector3 ring[8] = {a, b, a - down, b - down, a, b, a - down, b - down};
                const Vector3 ringNormals[8] = {up, up, -up, -up, -right, right, -right, right};
                for (int j = 0; j < 8; ++j) {
                    vertices[size_t(v + j)] = ring[j];
                    normals[size_t(v + j)] = ringNormals[j];
                    uvs[size_t(v + j)] = {float(j & 1), tau};
                }
                if (i < n - 1) {
                    for (int j = 0; j < 6; ++j) {
                        top[size_t(6 * i + j)] = v + quad[j];
                        // Reading quad backwards reverses the winding, so the bottom faces the
                        // opposite way to the top; ring 0 gives 11, 10, 3 and 3, 10, 2.
                        bottom[size_t(6 * i + j)] = v + 2 + quad[5 - j];
                    }
                    for (int j = 0; j < 12; ++j)
                        side[size_t(12 * i + j)] = v + sideMap[j];
                }
            }
            // The eight extra vertices repeat positions 0 to 3 twice. No index refers to them, as
            // the highest one written is 8n - 1.
            for (int j = 0; j < 8; ++j)
                vertices[size_t(8 * n + j)] = vertices[size_t(j % 4)];
            benchmark::DoNotOptimize(vertices.data());
            benchmark::DoNotOptimize(top.data());
            benchmark::DoNotOptimize(side.data());
        }
        benchmark::ClobberMemory();
    }
    state.counters["rings"] = n;
}

}  // namespace

int main(int argc, char** argv) {
    engine::registerAllTypes();
    game::registerAllTypes();
    benchmark::RegisterBenchmark("roadStrips/visualizer", visualizer);
    benchmark::RegisterBenchmark("roadStrips/bare", bare);
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double drawn = reporter.nanoseconds["roadStrips/visualizer"];
    const double plain = reporter.nanoseconds["roadStrips/bare"];
    // The ratio is printed only when both times are positive; the keys above must match the names
    // the benchmarks were registered under.
    if (drawn > 0 && plain > 0)
        std::printf("\n30-cell road redrawn through its visualizer / bare arrays: %.2fx (aim: at most 2x)\n",
                    drawn / plain);
    benchmark::Shutdown();
    return 0;
}
