// One drag event of a physics puzzle: the guide point's overlap tests of the control point and of the
// dragged object's 4 marker points against 20 obstacles, and the penetration test of the object against
// each obstacle, with nothing in the way (every test runs to the end). Against a bare loop that makes the
// same closest-point and penetration queries straight on the physics layer. Aim: at most 1.5x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/ravad/PhysicsMovableObject.h"
#include "game/ravad/PhysicsMoveGuidePoint.h"

namespace {

constexpr int kObstacles = 20;
constexpr int kMarkers = 4;

struct World {
    engine::LogCapture log;
    engine::Engine engine;
    PhysicsMoveGuidePoint* guidePoint = nullptr;
    CubePhysicsMovableObject* cube = nullptr;
    std::vector<engine::Collider*> obstacles;
    std::vector<engine::Transform*> markers;

    World() {
        engine::Log::setEnabled(false);
        engine::GameObject* box = engine::GameObject::create("Box");
        box->addComponent<engine::BoxCollider>();
        box->addComponent<engine::Rigidbody>()->setUseGravity(false);
        cube = box->addComponent<CubePhysicsMovableObject>();
        for (int i = 0; i < kMarkers; ++i) {
            engine::GameObject* m = engine::GameObject::create("Marker", &box->transform());
            m->transform().setLocalPosition({i % 2 ? 0.5f : -0.5f, i / 2 ? 0.5f : -0.5f, 0});
            cube->nonPenetrablePoints.emplace_back(&m->transform());
            markers.push_back(&m->transform());
        }
        guidePoint = engine::GameObject::create("Guide")->addComponent<PhysicsMoveGuidePoint>();
        guidePoint->target = cube;
        for (int i = 0; i < kObstacles; ++i) {
            engine::GameObject* o = engine::GameObject::create("Obstacle");
            o->transform().setPosition({3.f + float(i % 5) * 2, float(i / 5) * 2 - 3, 0});
            obstacles.push_back(o->addComponent<engine::BoxCollider>());
            guidePoint->unpenetrableColliders.emplace_back(obstacles.back());
        }
        engine.runFrames(1);
        guidePoint->forceInitialize();
        guidePoint->handleTouchToggled({0, 0, 0}, true);
        engine.step(engine::Time::fixedDeltaTime());
        if (!guidePoint->joint.get()) std::printf("no joint: the benchmark measures nothing\n");
    }

    // The guide point's tests of one drag event.
    int dragEvent() {
        return int(guidePoint->evaluateOverlapControlPoint()) + int(guidePoint->evaluateOverlap({}));
    }

    // The same queries made straight on the physics layer.
    int bareLoop() {
        int hits = 0;
        const engine::Vector3 p = guidePoint->controlPoint->position();
        for (engine::Collider* c : obstacles) {
            hits += (c->closestPoint(p) - p).sqrMagnitude() < 1e-10f;
            for (engine::Transform* m : markers) {
                const engine::Vector3 q = m->position();
                hits += (c->closestPoint(q) - q).sqrMagnitude() < 1e-10f;
            }
        }
        engine::Collider* own = cube->collider.get();
        const engine::Transform& pose = own->transform();
        for (engine::Collider* c : obstacles) {
            engine::Vector3 direction;
            float distance = 0;
            hits += engine::Physics::computePenetration(*own, pose.position(), pose.rotation(), *c,
                                                        c->transform().position(), c->transform().rotation(),
                                                        direction, distance);
        }
        return hits;
    }
};

World& world() {
    static World w;
    return w;
}

void BM_BareOverlapQueries(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.bareLoop());
}
BENCHMARK(BM_BareOverlapQueries);

void BM_DragEventOverlapTests(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.dragEvent());
    const double drag = bestNanos([&] { benchmark::DoNotOptimize(w.dragEvent()); }, 2000, 15);
    const double bare = bestNanos([&] { benchmark::DoNotOptimize(w.bareLoop()); }, 2000, 15);
    state.counters["ratio_to_bare"] = drag / bare;
    std::printf(
        "drag event overlap tests, %d obstacles and %d markers: %.0f ns, bare queries %.0f ns: ratio %.2f "
        "(aim <= 1.5)\n",
        kObstacles, kMarkers, drag, bare, drag / bare);
}
BENCHMARK(BM_DragEventOverlapTests);

}  // namespace

BENCHMARK_MAIN();
