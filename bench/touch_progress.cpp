// Two costs of the guide-point puzzles' input and measures.
//
// Touch: 1,000 finger movements through the level's input hub onto a touch plane with 10 listeners, against
// the bare work of the same movements: the main camera's ray through each screen point and its
// intersection with the plane. Aim: at most 3x.
//
// Cross-line readings: 20 cross-line providers read 5 times a frame each (each reading asks for an
// evaluation at the end of the frame), against a frame in which the same 100 evaluations are made by
// direct calls. Both frames include the engine's frame step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "best_time.h"
#include "engine/input/screen.h"
#include "engine/input/touch.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/guidepoints/CrossLineProgressProvider.h"
#include "game/guidepoints/TouchPlane.h"

namespace {

constexpr int kTouchEvents = 1000;
constexpr int kListeners = 10;
constexpr int kCrossLineProviders = 20;
constexpr int kReadsPerFrame = 5;

// One scene serves all three benchmarks. Members are destroyed in reverse order, so the engine
// goes before the log capture that was set up ahead of it. The listeners keep a pointer to this
// object, so it must stay where it was built.
struct World {
    engine::LogCapture log;
    engine::Engine engine;
    Vimbel::InputManager* hub = nullptr;
    TouchPlane* plane = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<engine::Vector2> points;
    std::vector<CrossLineProgressProvider*> lines;
    engine::Transform* moved = nullptr;
    float heard = 0;

    World() {
        engine::Screen::setSize(1080, 1920);
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({0, 0, -600});
        // The level starts inactive so that the components under it can be given their fields,
        // such as targetPoint and axis, before setActive(true) below switches the whole tree on at
        // once.
        engine::GameObject* root = engine::GameObject::createInactive("Level");
        root->addComponent<Level>();
        hub = engine::GameObject::create("Input", &root->transform())->addComponent<Vimbel::InputManager>();
        plane = engine::GameObject::create("Plane", &root->transform())->addComponent<TouchPlane>();
        // A large cap, so every movement is reported whole.
        plane->maxMovementDistancePerFrame = 1e9f;
        // Each listener adds to heard, which gives the calls a result for touchEvents to hand to
        // DoNotOptimize. A movement with m.x = 2 that reaches all ten adds 20.
        for (int i = 0; i < kListeners; ++i)
            plane->addTouchMovementListener([this](engine::Vector3, engine::Vector3 m) { heard += m.x; });

        moved = &engine::GameObject::create("Moved", &root->transform())->transform();
        engine::Transform* line = &engine::GameObject::create("Line", &root->transform())->transform();
        line->setPosition({0, 3, 0});
        for (int i = 0; i < kCrossLineProviders; ++i) {
            auto* p = engine::GameObject::create("CrossLine", &root->transform())
                          ->addComponent<CrossLineProgressProvider>();
            p->targetPoint = line;
            p->movedObject = moved;
            p->axis = Axis::Y;
            p->mustBeGreaterThan = true;
            lines.push_back(p);
        }
        root->setActive(true);
        // The plane subscribes and the cross-line references are taken.
        engine.runFrames(6);

        // Neighbouring points differ in x: i = 49 gives 736 and i = 50 goes back to 540. This
        // holds between passes too, since the last point (736, 975) is followed by the first (540,
        // 960). Only the very first Moved repeats a position, the one where the finger went down.
        for (int i = 0; i < kTouchEvents; ++i)
            points.push_back({540.f + float(i % 50) * 4.f, 960.f + float(i % 7) * 3.f});
        // Finger 0 goes down once here and is never lifted, so each pass of touchEvents is made of
        // movements of a finger already held.
        hub->handleTouch(0, points.front(), engine::TouchPhase::Began);
    }

    void touchEvents() {
        for (engine::Vector2 p : points)
            hub->handleTouch(0, p, engine::TouchPhase::Moved);
        benchmark::DoNotOptimize(heard);
    }
    // Solves dot(origin + direction * t, n) = dot(o, n) for t on each ray. With o at zero, n = (0,
    // 0, 1) and a ray from (0, 0, -600) along (0, 0, 1), t is (0 + 600) / 1 = 600. The plane's
    // normal and position are read once, ahead of the loop, so they add nothing per movement.
    void bareIntersections() {
        const engine::Vector3 n = plane->transform().forward().normalized();
        const engine::Vector3 o = plane->transform().position();
        float sum = 0;
        for (engine::Vector2 p : points) {
            const engine::Ray ray = camera->screenPointToRay(p);
            const float den = engine::Vector3::dot(ray.direction, n);
            const float t = (engine::Vector3::dot(o, n) - engine::Vector3::dot(ray.origin, n)) / den;
            sum += (ray.origin + ray.direction * t).x;
        }
        benchmark::DoNotOptimize(sum);
    }

    // The height changes on every frame, cycling through ten values below the line's y = 3: frame
    // 1 gives 1.1, frame 9 gives 1.9 and frame 10 is back at 1.
    void moveLineObject(int frame) { moved->setPosition({0, 1 + float(frame % 10) * 0.1f, 0}); }
    void readCrossLines() {
        float sum = 0;
        for (int r = 0; r < kReadsPerFrame; ++r)
            for (CrossLineProgressProvider* p : lines)
                sum += p->getProgress();
        benchmark::DoNotOptimize(sum);
        engine.step(1.f / 60);
    }
    void evaluateCrossLinesDirectly() {
        float sum = 0;
        for (int r = 0; r < kReadsPerFrame; ++r)
            for (CrossLineProgressProvider* p : lines) {
                p->evaluate();
                sum += p->lastProgress;
            }
        benchmark::DoNotOptimize(sum);
        engine.step(1.f / 60);
    }
};

// Built on the first call, and each benchmark calls it ahead of its timed loop, so the set-up is
// not measured. State such as heard and the moved object's position carries over from one
// benchmark to the next.
World& world() {
    static World w;
    return w;
}

void BM_BareRayPlaneIntersections(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        w.bareIntersections();
    state.SetItemsProcessed(state.iterations() * kTouchEvents);
}
BENCHMARK(BM_BareRayPlaneIntersections);

void BM_TouchPlaneEvents(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        w.touchEvents();
    state.SetItemsProcessed(state.iterations() * kTouchEvents);
    // Both sides of the ratio are timed here, one after the other and with the same arguments. The
    // library may run a benchmark function several times while it looks for an iteration count, so
    // the printed line can repeat.
    const double plane = bestNanos([&] { w.touchEvents(); }, 20, 15);
    const double bare = bestNanos([&] { w.bareIntersections(); }, 20, 15);
    state.counters["ratio_to_bare"] = plane / bare;
    std::printf(
        "touch plane, %d movements, %d listeners: %.0f ns, bare rays and intersections %.0f ns: ratio %.2f "
        "(aim <= 3)\n",
        kTouchEvents, kListeners, plane, bare, plane / bare);
}
BENCHMARK(BM_TouchPlaneEvents);

void BM_CrossLineReadings(benchmark::State& state) {
    World& w = world();
    // One counter runs on through the timed loop and both comparisons below, so the object also
    // moves on the first frame of each.
    int frame = 0;
    for (auto _ : state) {
        w.moveLineObject(++frame);
        w.readCrossLines();
    }
    state.SetItemsProcessed(state.iterations() * kCrossLineProviders * kReadsPerFrame);
    const double readings = bestNanos(
        [&] {
            w.moveLineObject(++frame);
            w.readCrossLines();
        },
        200, 15);
    const double direct = bestNanos(
        [&] {
            w.moveLineObject(++frame);
            w.evaluateCrossLinesDirectly();
        },
        200, 15);
    state.counters["ratio_to_direct"] = readings / direct;
    std::printf(
        "cross-line readings, %d providers read %d times a frame: %.0f ns per frame, direct evaluations %.0f "
        "ns: ratio %.2f\n",
        kCrossLineProviders, kReadsPerFrame, readings, direct, readings / direct);
}
BENCHMARK(BM_CrossLineReadings);

}  // namespace

BENCHMARK_MAIN();
