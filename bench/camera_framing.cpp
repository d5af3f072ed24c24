// One step of the camera rig: framing 8, 32 or 128 targets and one smoothing step of the camera, without
// and with a fade definition (a second framing of as many targets of its own). The bare loop turns the same
// points by one fixed rotation and keeps the minimum and maximum on two axes, over as many points as the
// step frames (twice as many with the fade). Counters: nanoseconds per step of each, the ratio to the
// bare loop (ratio_to_bare, aim <= 3) and nanoseconds per framed target (flat when growth is linear).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Points spread over a box in front of the camera, the same every run.
Vector3 pointFor(int i) {
    const unsigned h = unsigned(i) * 2654435761u;
    return {float(h % 97) * 0.1f - 4.85f, float((h >> 8) % 89) * 0.1f - 4.4f,
            10 + float((h >> 16) % 83) * 0.1f};
}

struct Rig {
    engine::Engine engine;
    CameraMultiTarget* rig = nullptr;
    std::vector<Vector3> points;  // every framed position, for the bare loop

    Rig(int targets, bool withFade) {
        engine::GameObject* cameraObject = engine::GameObject::createInactive("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>()->setAspect(0.5625f);
        rig = cameraObject->addComponent<CameraMultiTarget>();
        cameraObject->setActive(true);
        rig->pitch = 20;
        rig->yaw = 15;
        rig->paddingLeft = rig->paddingRight = 1;
        rig->paddingUp = 0.5f;
        rig->paddingDown = 3;
        for (int i = 0; i < targets; ++i)
            rig->targets.emplace_back(add(i));
        if (withFade) {
            auto* fade = engine::GameObject::create("Fade")->addComponent<CameraMultiTargetDefinition>();
            fade->yaw = 40;
            for (int i = 0; i < targets; ++i)
                fade->cameraGameObjects.emplace_back(add(targets + i));
            rig->fadeTo = fade;
            rig->fadeTime = 0.5f;
        }
    }
    engine::GameObject* add(int i) {
        engine::GameObject* o = engine::GameObject::create("Target");
        o->transform().setPosition(pointFor(i));
        points.push_back(pointFor(i));
        return o;
    }
    void step() { rig->updateCamera(0.02f); }
};

struct Extent {
    float minX, maxX, minY, maxY;
};

// The same points turned by one fixed rotation, keeping the extremes on two axes.
Extent bareLoop(const std::vector<Vector3>& points, Quaternion turn) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Extent e{inf, -inf, inf, -inf};
    for (const Vector3& p : points) {
        const Vector3 q = turn * p;
        e.minX = std::min(e.minX, q.x);
        e.maxX = std::max(e.maxX, q.x);
        e.minY = std::min(e.minY, q.y);
        e.maxY = std::max(e.maxY, q.y);
    }
    return e;
}

template <class F>
double nanosPer(F&& fn, int repeats) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < repeats; ++k)
        fn();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / repeats;
}

void run(benchmark::State& state, bool withFade) {
    const int targets = int(state.range(0));
    Rig r(targets, withFade);
    const Quaternion turn = Quaternion::inverse(Quaternion::euler(20, 15, 0));
    constexpr int kRepeats = 200;
    for (int k = 0; k < 50; ++k)
        r.step();
    double rigNs = 0, bareNs = 0;
    Extent sink{};
    for (auto _ : state) {
        rigNs += nanosPer([&] { r.step(); }, kRepeats);
        bareNs += nanosPer(
            [&] {
                sink = bareLoop(r.points, turn);
                benchmark::DoNotOptimize(sink);
            },
            kRepeats);
        benchmark::ClobberMemory();
    }
    const double n = double(state.iterations());
    state.counters["rig_ns_per_step"] = rigNs / n;
    state.counters["bare_ns_per_step"] = bareNs / n;
    state.counters["ratio_to_bare"] = rigNs / bareNs;
    state.counters["rig_ns_per_target"] = rigNs / n / double(r.points.size());
}

void BM_CameraFraming(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_CameraFraming)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

void BM_CameraFramingWithFade(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_CameraFramingWithFade)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
