// Closest-point queries on vertex paths of 100, 1,000 and 10,000 vertices: the path's bounding-box tree
// against a loop over every edge, in the same run. Prints the growth from 100 to 10,000 vertices for
// both, and how many times faster the tree is at each size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/bezier/segment_tree.h"
#include "engine/bezier/vertex_path.h"

namespace {

using engine::BezierPath;
using engine::Vector3;
using engine::VertexPath;

struct Lcg {
    std::uint32_t state;
    float next01() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next01(); }
};

// A meandering road on the ground, one world unit per anchor. Control length 0 makes every anchor exactly
// one vertex, so the sizes are exact.
VertexPath makeRoad(int vertices) {
    Lcg rng{7u};
    std::vector<Vector3> anchors{{0, 0, 0}};
    float heading = 0;
    for (int i = 1; i < vertices; ++i) {
        heading += rng.range(-0.5f, 0.5f);
        anchors.push_back(anchors.back() + Vector3{std::sin(heading), 0, std::cos(heading)});
    }
    BezierPath bezier(anchors);
    bezier.setAutoControlLength(0.0f);
    return VertexPath(bezier);
}

std::vector<Vector3> makeQueries(const VertexPath& path) {
    Lcg rng{99u};
    const engine::Bounds b = path.bounds();
    std::vector<Vector3> queries;
    for (int i = 0; i < 1024; ++i) {
        queries.push_back(b.center +
                          Vector3::scale(b.extents, {rng.range(-1, 1), rng.range(-1, 1), rng.range(-1, 1)}) +
                          Vector3{0, 0.5f, 0});
    }
    return queries;
}

const VertexPath& road(int vertices) {
    static std::map<int, VertexPath> cache;
    auto it = cache.find(vertices);
    if (it == cache.end()) it = cache.emplace(vertices, makeRoad(vertices)).first;
    return it->second;
}

void closestIndexed(benchmark::State& state) {
    const VertexPath& path = road(static_cast<int>(state.range(0)));
    const std::vector<Vector3> queries = makeQueries(path);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.getClosestDistanceAlongPath(queries[i++ & 1023]));
    }
    state.counters["vertices"] = path.numPoints();
}

void closestBruteForce(benchmark::State& state) {
    const VertexPath& path = road(static_cast<int>(state.range(0)));
    const std::vector<Vector3> queries = makeQueries(path);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::SegmentTree::closestBruteForce(path.points(), path.isClosed(), queries[i++ & 1023]));
    }
    state.counters["vertices"] = path.numPoints();
}

// Remembers the time per query of every run so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    const int sizes[] = {100, 1000, 10000};
    for (int n : sizes) {
        benchmark::RegisterBenchmark("closest/indexed", closestIndexed)->Arg(n);
        benchmark::RegisterBenchmark("closest/bruteForce", closestBruteForce)->Arg(n);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const char* kind, int n) {
        return reporter.nanoseconds["closest/" + std::string(kind) + "/" + std::to_string(n)];
    };
    if (time("indexed", 100) > 0 && time("indexed", 10000) > 0) {
        std::printf("\ngrowth 10k/100 vertices: indexed %.2fx, brute force %.2fx (vertex count grows 100x)\n",
                    time("indexed", 10000) / time("indexed", 100),
                    time("bruteForce", 10000) / time("bruteForce", 100));
        for (int n : sizes) {
            std::printf("%6d vertices: indexed %8.1f ns, brute force %9.1f ns, brute force / indexed %.1fx\n",
                        n, time("indexed", n), time("bruteForce", n),
                        time("bruteForce", n) / time("indexed", n));
        }
    }
    benchmark::Shutdown();
    return 0;
}
