// ColliderOverlapCalculator::GetOverlapPercentage of two overlapping 1,000-vertex outlines against the same
// Clipper calls made directly (conversion to integer paths, areas, one intersection, areas of the result).
// Aim: at most 1.2x the direct calls.
#include <benchmark/benchmark.h>

#include <clipper.hpp>
#include <cmath>
#include <cstdio>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/util/ColliderOverlap.h"

namespace {

using namespace engine;

// Also sets the angular step in outline: each vertex lies 1/1000 of a turn after the one before.
constexpr int kVertices = 1000;

// A wavy ring, so that the intersection has many crossings.
std::vector<Vector2> outline(float cx, float cy) {
    std::vector<Vector2> points;
    for (int i = 0; i < kVertices; ++i) {
        float angle = 6.2831853f * float(i) / kVertices;
        // The radius swings between 2.8 and 3.2 in 25 waves per turn, so 1000 / 25 = 40 vertices
        // draw each wave.
        float radius = 3 + 0.2f * std::sin(angle * 25);
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return points;
}

// The engine is declared before the colliders, so it exists by the time the constructor body
// creates objects. World never deletes a or b.
struct World {
    LogCapture log;
    Engine engine;
    PolygonCollider2D* a = nullptr;
    PolygonCollider2D* b = nullptr;
    World() {
        a = GameObject::create("A")->addComponent<PolygonCollider2D>();
        b = GameObject::create("B")->addComponent<PolygonCollider2D>();
        a->paths = {outline(0, 0)};
        // The centres lie about 2.06 apart, less than the two smallest radii together (5.6), so
        // the rings cross and neither contains the other.
        b->paths = {outline(2, 0.5f)};
    }
};

// Built on the first call and shared by both benchmarks, which fetch it before their timed loops.
World& world() {
    static World w;
    return w;
}

// Keeps three decimals: the cast cuts towards zero, so 2.8284 becomes 2828. The scale cancels out
// in the final ratio.
ClipperLib::Path toPath(const std::vector<Vector2>& points) {
    ClipperLib::Path path;
    path.reserve(points.size());
    for (const Vector2& p : points)
        path.emplace_back(ClipperLib::cInt(p.x * 1000.0f), ClipperLib::cInt(p.y * 1000.0f));
    return path;
}

float direct(const PolygonCollider2D& a, const PolygonCollider2D& b) {
    ClipperLib::Clipper clipper;
    double areaA = 0, areaB = 0;
    for (const auto& points : a.paths) {
        ClipperLib::Path path = toPath(points);
        // Area is signed by winding direction, hence the fabs on the totals further down.
        areaA += ClipperLib::Area(path);
        clipper.AddPath(path, ClipperLib::ptSubject, true);
    }
    for (const auto& points : b.paths) {
        ClipperLib::Path path = toPath(points);
        areaB += ClipperLib::Area(path);
        clipper.AddPath(path, ClipperLib::ptClip, true);
    }
    ClipperLib::Paths solution;
    // Even-odd filling ignores winding direction. Holes in the solution have negative area, so the
    // plain sum below subtracts them.
    clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    double overlap = 0;
    for (const auto& path : solution)
        overlap += ClipperLib::Area(path);
    float smaller = std::min(float(std::fabs(areaA)), float(std::fabs(areaB)));
    // Outlines without area give 0 instead of a division by zero.
    return smaller > 0 ? float(overlap) / smaller : 0;
}

void BM_OverlapDirect(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(direct(*w.a, *w.b));
}
BENCHMARK(BM_OverlapDirect);

void BM_OverlapCalculator(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(ColliderOverlapCalculator::GetOverlapPercentage(w.a, w.b));
    const double tool = bestNanos(
        [&] { benchmark::DoNotOptimize(ColliderOverlapCalculator::GetOverlapPercentage(w.a, w.b)); }, 20, 15);
    const double plain = bestNanos([&] { benchmark::DoNotOptimize(direct(*w.a, *w.b)); }, 20, 15);
    // Both sides are timed with the same arguments; 600 ns against 500 ns would give 1.2.
    state.counters["ratio_to_bare"] = tool / plain;
    std::printf(
        "Collider overlap of two %d-vertex outlines: %.0f ns, direct Clipper calls %.0f ns: ratio %.2f "
        "(aim <= 1.2)\n",
        kVertices, tool, plain, tool / plain);
}
BENCHMARK(BM_OverlapCalculator);

}  // namespace

BENCHMARK_MAIN();
