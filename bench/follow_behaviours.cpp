// The follow behaviours stepped every frame: 5,000 SmoothFollowTransform components chasing far targets at
// a limited speed and 1,000 LineFollower components of 50 points each that add a point every frame (their
// offset makes every frame a new point, so every frame shifts the whole line), against a bare loop that
// makes the same vector steps and point shifts on plain arrays. Aim: at most 2x the bare loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_internal.h"
#include "engine/time/time.h"
#include "game/util/LineFollower.h"
#include "game/util/SmoothFollowTransform.h"

namespace {

using namespace engine;

constexpr int kFollowers = 5000;
constexpr int kLines = 1000;
constexpr int kPoints = 50;
constexpr float kSpeed = 1;

// The bare form: the followers' positions and goals, and each line's points, in plain arrays.
struct PlainWorld {
    std::vector<Vector3> positions, goals;
    std::vector<Vector3> points;  // kLines * kPoints
    std::vector<Vector3> lineTargets;

    void step(float dt) {
        for (size_t i = 0; i < positions.size(); ++i) {
            const Vector3 stepTaken = Vector3::clampMagnitude(goals[i] - positions[i], kSpeed * dt);
            positions[i] = positions[i] + stepTaken;
        }
        for (size_t line = 0; line < lineTargets.size(); ++line) {
            Vector3* p = points.data() + line * kPoints;
            std::copy(p + 1, p + kPoints, p);
            p[kPoints - 1] = lineTargets[line] + Vector3(0, 1, 0);
        }
    }
};

struct World {
    LogCapture log;
    Engine engine;
    PlainWorld plain;

    World() {
        for (int i = 0; i < kFollowers; ++i) {
            GameObject* target = GameObject::create("Target");
            target->transform().setPosition({1e6f, float(i), 0});
            GameObject* follower = GameObject::create("Follower");
            follower->transform().setPosition({0, float(i), 0});
            auto* follow = follower->addComponent<SmoothFollowTransform>();
            follow->moveToTargetOnEnable = false;
            follow->maxDistanceMovedPerSecond = kSpeed;
            follow->target = &target->transform();
            plain.positions.push_back({0, float(i), 0});
            plain.goals.push_back({1e6f, float(i), 0});
        }
        for (int i = 0; i < kLines; ++i) {
            GameObject* target = GameObject::create("LineTarget");
            target->transform().setPosition({float(i), 0, 0});
            GameObject* lineObject = GameObject::create("Line");
            lineObject->addComponent<LineRenderer>();
            auto* trail = lineObject->addComponent<LineFollower>();
            trail->target = &target->transform();
            trail->maxPoints = kPoints;
            trail->offset = {0, 1, 0};
            plain.lineTargets.push_back({float(i), 0, 0});
        }
        plain.points.assign(size_t(kLines * kPoints), Vector3{});
        engine.runFrames(kPoints + 2);  // starts run and the lines fill up
    }

    void updateDispatch() { ComponentLifecycle::dispatch(engine.impl(), kDispatchUpdate); }
};

World& world() {
    static World w;
    return w;
}

void BM_BareLoop(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.plain.step(Time::deltaTime());
        benchmark::DoNotOptimize(w.plain.positions.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareLoop);

void BM_FollowBehaviours(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.updateDispatch();
        benchmark::ClobberMemory();
    }
    const float dt = Time::deltaTime();
    auto bare = [&] {
        w.plain.step(dt);
        benchmark::DoNotOptimize(w.plain.positions.data());
        benchmark::ClobberMemory();
    };
    const double followers = bestNanos([&] { w.updateDispatch(); }, 20, 15);
    const double plain = bestNanos(bare, 20, 15);
    state.counters["ratio_to_bare"] = followers / plain;
    std::printf(
        "Follow behaviours: %.0f ns per frame for %d smooth followers and %d lines of %d points, bare loop "
        "%.0f ns: ratio %.2f (aim <= 2)\n",
        followers, kFollowers, kLines, kPoints, plain, followers / plain);
}
BENCHMARK(BM_FollowBehaviours);

}  // namespace

BENCHMARK_MAIN();
