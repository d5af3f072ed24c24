// One frame's update of the constant motion and turning behaviours: 5,000 RotateConstantly, 2,000
// OrientToMovement on walkers moved 0.1 units a frame, and one conveyor row of 1,000 children, against a
// bare loop doing the same quaternion and vector work on plain arrays. Aim: at most 2x the bare loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_internal.h"
#include "engine/time/time.h"
#include "game/util/ConstantMotionBehaviours.h"
#include "game/util/RotateBehaviours.h"

namespace {

using namespace engine;

constexpr int kSpinners = 5000;
constexpr int kWalkers = 2000;
constexpr int kRowChildren = 1000;
constexpr float kWalkStep = 0.1f;

// The bare form of each behaviour's state.
struct PlainWalker {
    Vector3 position, lastPosition, direction;
    Quaternion rotation = Quaternion::identity();
    bool moving = false;
    float changedAt = 0;
};

struct World {
    LogCapture log;
    Engine engine;
    std::vector<Transform*> walkers;
    std::vector<Vector3> walkDirections;

    std::vector<Quaternion> plainSpins;
    std::vector<Vector3> plainSpinRates;
    std::vector<PlainWalker> plainWalkers;
    std::vector<float> plainRow;
    float rowStart = 0, rowEnd = 0;

    World() {
        for (int i = 0; i < kSpinners; ++i) {
            GameObject* object = GameObject::create("Spinner");
            auto* spin = object->addComponent<RotateConstantly>();
            spin->target = &object->transform();
            spin->angleDelta = {float(i % 7), 90, float(i % 3)};
            plainSpins.push_back(Quaternion::identity());
            plainSpinRates.push_back(spin->angleDelta);
        }
        for (int i = 0; i < kWalkers; ++i) {
            GameObject* object = GameObject::create("Walker");
            auto* orient = object->addComponent<OrientToMovement>();
            orient->target = &object->transform();
            const float angle = float(i) * 0.01f;
            walkers.push_back(&object->transform());
            walkDirections.push_back(Vector3{std::sin(angle), 0, std::cos(angle)} * kWalkStep);
            PlainWalker plain;
            plain.direction = walkDirections.back();
            plainWalkers.push_back(plain);
        }
        GameObject* row = GameObject::create("Row");
        for (int i = 0; i < kRowChildren; ++i) {
            GameObject::create("Item", &row->transform())->transform().setLocalPosition({float(i) * 2, 0, 0});
            plainRow.push_back(float(i) * 2);
        }
        row->addComponent<PerpetuallyMovingObjects>();
        rowStart = -2 + 4;
        rowEnd = float(kRowChildren - 1) * 2 + 4;
        engine.runFrames(2);  // starts run
    }

    void moveWalkers() {
        for (size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->setPosition(walkers[i]->position() + walkDirections[i]);
    }
    void updateDispatch() {
        moveWalkers();
        ComponentLifecycle::dispatch(engine.impl(), kDispatchUpdate);
    }

    void bareLoop() {
        const float dt = Time::deltaTime();
        const float now = Time::time();
        for (size_t i = 0; i < plainSpins.size(); ++i)
            plainSpins[i] = plainSpins[i] * Quaternion::euler(plainSpinRates[i] * dt);
        for (PlainWalker& w : plainWalkers) {
            w.position += w.direction;
            Vector3 planar = w.position - w.lastPosition;
            planar.y = 0;
            if (planar.magnitude() > 0.15f) {
                w.lastPosition = w.position;
                if (!w.moving) w.changedAt = now;
                w.moving = true;
                w.rotation = Quaternion::lerp(w.rotation, Quaternion::lookRotation(planar), 0.8f);
            } else if (w.moving && now - w.changedAt > 0.25f) {
                w.lastPosition = w.position;
                w.moving = false;
                w.changedAt = now;
            }
        }
        const float move = 5 * dt;
        for (float& x : plainRow) {
            const bool beyond = x > rowEnd;
            x += move;
            if (beyond) x -= rowEnd - rowStart;
        }
    }
};

World& world() {
    static World w;
    return w;
}

void BM_BareLoop(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.bareLoop();
        benchmark::DoNotOptimize(w.plainSpins.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareLoop);

void BM_MotionBehaviours(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.updateDispatch();
        benchmark::ClobberMemory();
    }
    auto bare = [&] {
        w.bareLoop();
        benchmark::DoNotOptimize(w.plainSpins.data());
        benchmark::ClobberMemory();
    };
    const double behaviours = bestNanos([&] { w.updateDispatch(); }, 20, 15);
    const double plain = bestNanos(bare, 20, 15);
    state.counters["ratio_to_bare"] = behaviours / plain;
    std::printf(
        "Motion behaviours: %.0f ns per frame for %d spinners, %d walkers and a row of %d, bare loop %.0f "
        "ns: "
        "ratio %.2f (aim <= 2)\n",
        behaviours, kSpinners, kWalkers, kRowChildren, plain, behaviours / plain);
}
BENCHMARK(BM_MotionBehaviours);

}  // namespace

BENCHMARK_MAIN();
