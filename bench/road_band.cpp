// Sweeping a road band along vertex paths of 100, 1,000 and 10,000 vertices (one ring each): the road mesh
// generator's band into reused arrays, and its whole rebuild of the mesh, against a bare loop writing the
// same 8n + 8 vertices, UVs, normals and three index lists into preallocated arrays. Prints the ratios to
// the bare loop and the growth from 100 to 10,000 rings.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/bezier/vertex_path.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "median_cpu_reporter.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A meandering road, one world unit per anchor; control length 0 makes every anchor exactly one vertex.
engine::BezierPath makeRoad(int vertices) {
    // The path starts with one anchor at the origin and the loop adds the rest, so the result
    // holds exactly the requested number of anchors for any count of 1 or more.
    std::vector<Vector3> anchors{{0, 0, 0}};
    float heading = 0;
    // The fixed seed makes each call with the same count return the same road, so the three
    // benchmarks sweep identical geometry.
    std::uint32_t state = 7u;
    for (int i = 1; i < vertices; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state fit a float exactly and scale to 0 up to but not including
        // 1, so each step turns the heading by at most half a radian either way. The sine and
        // cosine of the heading then give a step of length 1 in the xz plane.
        heading += (float(state >> 8) / float(1u << 24) - 0.5f);
        anchors.push_back(anchors.back() + Vector3{std::sin(heading), 0, std::cos(heading)});
    }
    engine::BezierPath bezier(anchors, false, engine::PathSpace::xz);
    bezier.setAutoControlLength(0.0f);
    return bezier;
}

// Holds the scene that all benchmarks share. The engine member is constructed before the
// constructor body creates any game object, and set swaps in a new path on the same components.
struct Road {
    engine::Engine engine;
    RoadMeshCreator* creator = nullptr;
    engine::PathCreator* path = nullptr;
    Road() {
        engine::GameObject* object = engine::GameObject::create("Road");
        path = object->addComponent<engine::PathCreator>();
        creator = object->addComponent<RoadMeshCreator>();
        creator->bezierPath = path;
    }
    void set(int vertices) { path->setBezierPath(makeRoad(vertices)); }
};

// Built on the first call, which comes from a running benchmark, and kept until the program exits.
// Each benchmark must call set before it reads the path, or it would measure the size left by the
// previous one.
Road& road() {
    static Road r;
    return r;
}

void band(benchmark::State& state) {
    Road& r = road();
    r.set(int(state.range(0)));
    const engine::VertexPath& p = r.path->path();
    // Lives outside the loop, so that every iteration hands buildBand the same arrays.
    RoadBand out;
    for (auto _ : state) {
        r.creator->buildBand(p, out);
        benchmark::DoNotOptimize(out.vertices.data());
    }
    state.counters["rings"] = p.numPoints();
}

void createRoadMesh(benchmark::State& state) {
    Road& r = road();
    r.set(int(state.range(0)));
    // Runs once after the path change and before the loop, so its cost stays out of the timing.
    r.creator->triggerUpdate();
    for (auto _ : state) {
        r.creator->createRoadMesh();
        benchmark::DoNotOptimize(r.creator->mesh.get());
    }
    state.counters["rings"] = r.path->path().numPoints();
}

// The same frame arithmetic and writes, with none of the settings.
void bare(benchmark::State& state) {
    Road& r = road();
    r.set(int(state.range(0)));
    const engine::VertexPath& p = r.path->path();
    const int n = p.numPoints();
    // Eight vertices per ring plus eight closing ones: 100 rings give 808. Top and bottom need six
    // indices for each gap between rings, so 594 each. All allocation happens here, before the
    // timed loop.
    std::vector<Vector3> vertices(size_t(8 * n + 8)), normals(vertices.size());
    std::vector<Vector2> uvs(vertices.size());
    std::vector<int> top(size_t(6 * (n - 1))), bottom(size_t(6 * (n - 1))), side(size_t(12 * n));
    // Offsets from a ring's first vertex, where adding 8 reaches the same corner of the next ring.
    // For ring 2, which starts at vertex 16, the top triangles are 16, 24, 17 and 17, 24, 25.
    const int quad[6] = {0, 8, 1, 1, 8, 9};
    const int sideMap[12] = {4, 6, 14, 12, 4, 14, 5, 15, 7, 13, 15, 5};
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            const Vector3 t = p.tangents()[size_t(i)], right = p.normals()[size_t(i)];
            // Despite its name, down points along up. The ring subtracts it to place the lower
            // corners 0.15 below the upper ones.
            const Vector3 up = Vector3::cross(t, right), down = up * 0.15f;
            const Vector3 a = p.points()[size_t(i)] - right * 0.4f, b = p.points()[size_t(i)] + right * 0.4f;
            const int v = 8 * i;
            const float tau = p.times()[size_t(i)];
            // Each of the four corners appears twice, because the top and bottom faces need
            // vertical normals and the sides need sideways ones. Entries 0 to 3 serve top and
            // bottom, 4 to 7 the sides.
            const Vector3 ring[8] = {a, b, a - down, b - down, a, b, a - down, b - down};
            const Vector3 ringNormals[8] = {up, up, -up, -up, -right, right, -right, right};
            for (int j = 0; j < 8; ++j) {
                vertices[size_t(v + j)] = ring[j];
                normals[size_t(v + j)] = ringNormals[j];
                // Odd entries lie on the right edge, so u is 0 on the left and 1 on the right,
                // while v follows the path time.
                uvs[size_t(v + j)] = {float(j & 1), tau};
            }
            // The last ring has no successor to join; without this test its indices would be
            // written past the end of top and bottom.
            if (i < n - 1) {
                for (int j = 0; j < 6; ++j) {
                    top[size_t(6 * i + j)] = v + quad[j];
                    // Adding 2 selects the lower corners, and reading the quad backwards reverses
                    // the winding so that the underside faces away from the top.
                    bottom[size_t(6 * i + j)] = v + 2 + quad[5 - j];
                }
                for (int j = 0; j < 12; ++j)
                    side[size_t(12 * i + j)] = v + sideMap[j];
            }
        }
        // The closing eight vertices repeat the first ring's four corner positions twice.
        for (int j = 0; j < 8; ++j)
            vertices[size_t(8 * n + j)] = vertices[size_t(j % 4)];
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(top.data());
        // Makes the compiler assume that the memory behind the pointers passed above is read, so
        // the writes cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.counters["rings"] = n;
}

}  // namespace

int main(int argc, char** argv) {
    const int sizes[] = {100, 1000, 10000};
    for (int n : sizes) {
        // The library appends the argument to the name, giving for example road/band/100, the key
        // that the time lookup below rebuilds.
        benchmark::RegisterBenchmark("road/band", band)->Arg(n);
        benchmark::RegisterBenchmark("road/createRoadMesh", createRoadMesh)->Arg(n);
        benchmark::RegisterBenchmark("road/bare", bare)->Arg(n);
    }
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const char* kind, int n) {
        return reporter.nanoseconds["road/" + std::string(kind) + "/" + std::to_string(n)];
    };
    // Skips the summary when these results are absent, for instance when a filter left them out,
    // since the ratios would divide by them.
    if (time("bare", 100) > 0 && time("band", 10000) > 0) {
        std::printf("\n");
        for (int n : sizes)
            std::printf("%6d rings: band / bare %.2fx, createRoadMesh / bare %.2fx\n", n,
                        time("band", n) / time("bare", n), time("createRoadMesh", n) / time("bare", n));
        // A cost linear in the ring count would show as about 100x here.
        std::printf("growth 10k/100 rings: band %.1fx, createRoadMesh %.1fx, bare %.1fx (rings grow 100x)\n",
                    time("band", 10000) / time("band", 100),
                    time("createRoadMesh", 10000) / time("createRoadMesh", 100),
                    time("bare", 10000) / time("bare", 100));
    }
    benchmark::Shutdown();
    return 0;
}
