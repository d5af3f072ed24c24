// The visibility grid at 256 x 256 cells of 1 unit with 2,000 small observables, under an orthographic
// camera looking straight down that pans one cell every frame (back and forth along x, 1,000 frames a
// pass). The grid re-tells only the observables whose cells entered or left the view. Two bare loops
// project the same screen corners and recompute every observable's visibility each frame: the brute-force
// one counts each observable's cells inside the camera rectangle (the grid's own definition), the
// rectangle one intersects each observable's rectangle with the camera's (the cheapest recomputation).
// Before timing, one pass checks that all three give every observable the same state after every frame.
// Reported as counters: nanoseconds per frame of each and the ratios of the bare loops to the grid
// (speedup against the brute force, aim >= 5; speedup_rect against the rectangle test).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/best_time.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/roadsort/board/ObservableManager.h"

namespace {

using engine::Vector3;

constexpr int kCells = 256;
constexpr int kObservables = 2000;
constexpr int kFrames = 1000;

struct CountingObservable : RoadSort::Observable {
    std::vector<Vector3> points;
    bool observed = false;
    void setObserved(bool b) override { observed = b; }
    std::vector<Vector3> getObservedPoints() override { return points; }
};

// Independent of the grid: the observable's inclusive cell rectangle and its state, recomputed whole.
struct BareObservable {
    int left, bottom, right, top;
    bool observed = false;
};

int cellOf(float world) {
    return int(std::nearbyint(double(world) + kCells / 2.0 - 0.5));
}

struct Scene {
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    RoadSort::ObservableManager* manager = nullptr;
    std::vector<CountingObservable> observables = std::vector<CountingObservable>(kObservables);
    std::vector<BareObservable> bare;
    int frame = 0;

    Scene() {
        engine::Screen::setSize(540, 960);
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 12.0f;
        cameraObject->transform().setRotation(engine::Quaternion::euler(90, 0, 0));
        manager = engine::GameObject::create("Observables")->addComponent<RoadSort::ObservableManager>();
        manager->cellSize = 1.0f;
        manager->width = kCells;
        manager->height = kCells;
        manager->forceInitialize();
        engine::Random random(82);
        // One registration line each otherwise.
        engine::Log::setEnabled(false);
        for (CountingObservable& o : observables) {
            const float x = random.nextFloat() * 240.0f - 120.0f;
            const float z = random.nextFloat() * 60.0f - 30.0f;
            o.points = {{x, 0, z}, {x + random.nextFloat() * 3.0f, 0, z + random.nextFloat() * 3.0f}};
            manager->registerObservable(&o, 0.0f);
            bare.push_back(
                {cellOf(o.points[0].x), cellOf(o.points[0].z), cellOf(o.points[1].x), cellOf(o.points[1].z)});
        }
        engine::Log::setEnabled(true);
        place(0);
    }
    void place(int f) {
        const int step = f % (2 * 200);
        const float x = float(step < 200 ? step : 400 - step) - 100.0f;
        camera->transform().setPosition({x, 30, 0});
    }
    void stepGrid() {
        place(++frame);
        manager->refresh();
    }
    // The bare loops: the corners on the ground, their cell rectangle, every observable tested against it,
    // by its cells (brute force) or by its rectangle.
    void stepBare(bool byCells) {
        place(++frame);
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        const engine::Plane ground(Vector3::up(), 0.0f);
        int left = 1 << 29, bottom = 1 << 29, right = -(1 << 29), top = -(1 << 29);
        for (engine::Vector2 corner : {engine::Vector2{0, 0}, {w, 0}, {w, h}, {0, h}}) {
            const engine::Ray ray = camera->screenPointToRay(corner);
            float enter = 0;
            const Vector3 p = ground.raycast(ray, enter) && enter > 0 ? ray.getPoint(enter) : Vector3{};
            left = std::min(left, cellOf(p.x));
            right = std::max(right, cellOf(p.x));
            bottom = std::min(bottom, cellOf(p.z));
            top = std::max(top, cellOf(p.z));
        }
        left = std::max(left, 0), bottom = std::max(bottom, 0);
        right = std::min(right, kCells - 1), top = std::min(top, kCells - 1);
        for (BareObservable& o : bare) {
            bool seen = false;
            if (byCells) {
                int count = 0;
                for (int y = std::max(o.bottom, 0); y <= std::min(o.top, kCells - 1); ++y)
                    for (int x = std::max(o.left, 0); x <= std::min(o.right, kCells - 1); ++x)
                        count += x >= left && x <= right && y >= bottom && y <= top;
                seen = count > 0;
            } else {
                seen = std::max(o.left, left) <= std::min(o.right, right) &&
                       std::max(o.bottom, bottom) <= std::min(o.top, top) && o.right >= 0 && o.top >= 0 &&
                       o.left < kCells && o.bottom < kCells;
            }
            if (seen != o.observed) o.observed = seen;
        }
    }
};

void BM_ObservableGridPan(benchmark::State& state) {
    Scene scene;
    // The answers first: the same state for every observable after every frame of one pass.
    long mismatches = 0, visible = 0;
    for (bool byCells : {true, false})
        for (int f = 0; f < kFrames; ++f) {
            const int at = scene.frame;
            scene.stepGrid();
            scene.frame = at;
            scene.stepBare(byCells);
            for (int i = 0; i < kObservables; ++i) {
                mismatches += scene.observables[size_t(i)].observed != scene.bare[size_t(i)].observed;
                visible += scene.observables[size_t(i)].observed;
            }
        }
    if (mismatches)
        std::fprintf(stderr, "observable grid: %ld answers differ from the bare loop\n", mismatches);

    double gridNanos = 0, bareNanos = 0, rectNanos = 0;
    for (auto _ : state) {
        gridNanos = bestNanos([&] { scene.stepGrid(); }, kFrames, 5);
        bareNanos = bestNanos([&] { scene.stepBare(true); }, kFrames, 5);
        rectNanos = bestNanos([&] { scene.stepBare(false); }, kFrames, 5);
    }
    state.counters["mismatches"] = double(mismatches);
    state.counters["visible_per_frame"] = double(visible) / (2 * kFrames);
    state.counters["grid_ns_per_frame"] = gridNanos;
    state.counters["bare_ns_per_frame"] = bareNanos;
    state.counters["rect_ns_per_frame"] = rectNanos;
    state.counters["speedup"] = gridNanos > 0 ? bareNanos / gridNanos : 0;
    state.counters["speedup_rect"] = gridNanos > 0 ? rectNanos / gridNanos : 0;
}
BENCHMARK(BM_ObservableGridPan)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
