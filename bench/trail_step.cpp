// One frame of 100 drifting trails of about 300 points each (5 s of points laid every frame at 60 frames
// per second): each trail's object moves, then the trail expires its oldest point, drifts the rest and lays
// a new one, in the points its line renderer draws. The bare loop moves the same points and expires
// them from a queue by hand. Reported as counters: nanoseconds per frame of each and the ratio to the bare
// loop (ratio_to_bare, aim <= 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/util/TrailRendererWithVelocity.h"

namespace {

using engine::Vector3;

constexpr int kTrails = 100;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kLifetime = 5.0f;
constexpr int kWarmFrames = 320;  // past the lifetime, so each trail holds its full length
const Vector3 kVelocity{0, 0, 1};

Vector3 headAt(int trail, int frame) {
    return {float(trail), float(frame) * 0.5f, 0};
}

struct TrailScene {
    engine::Engine engine;
    std::vector<engine::GameObject*> objects;
    std::vector<TrailRendererWithVelocity*> trails;
    int frame = 0;

    TrailScene() {
        for (int i = 0; i < kTrails; ++i) {
            engine::GameObject* object = engine::GameObject::create("Trail");
            object->addComponent<engine::LineRenderer>();
            TrailRendererWithVelocity* trail = object->addComponent<TrailRendererWithVelocity>();
            trail->velocity = kVelocity;
            trail->lifetime = kLifetime;
            objects.push_back(object);
            trails.push_back(trail);
        }
    }
    void step() {
        ++frame;
        const float now = float(frame) * kDt;
        for (int i = 0; i < kTrails; ++i) {
            objects[size_t(i)]->transform().setPosition(headAt(i, frame));
            trails[size_t(i)]->step(now, kDt);
        }
    }
};

// The same points, newest first, in a queue with their times; the head is not kept apart.
struct BareTrail {
    std::deque<Vector3> points;
    std::deque<float> times;
};

struct BareScene {
    std::vector<BareTrail> trails = std::vector<BareTrail>(kTrails);
    int frame = 0;

    void step() {
        ++frame;
        const float now = float(frame) * kDt;
        const Vector3 drift = kVelocity * -kDt;
        for (int i = 0; i < kTrails; ++i) {
            BareTrail& trail = trails[size_t(i)];
            while (!trail.times.empty() && now > trail.times.front() + kLifetime) {
                trail.times.pop_front();
                trail.points.pop_back();
            }
            for (Vector3& p : trail.points)
                p = p + drift;
            trail.points.push_front(headAt(i, frame));
            trail.times.push_back(now);
        }
    }
};

template <class Scene>
double nanosPerFrame(Scene& scene, benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double total = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        scene.step();
        total += std::chrono::duration<double, std::nano>(Clock::now() - begin).count();
        ++frames;
    }
    return frames ? total / double(frames) : 0;
}

void BM_TrailFrame(benchmark::State& state) {
    TrailScene scene;
    for (int i = 0; i < kWarmFrames; ++i)
        scene.step();
    BareScene bare;
    for (int i = 0; i < kWarmFrames; ++i)
        bare.step();

    const double trailNanos = nanosPerFrame(scene, state);
    // The bare loop runs as many frames again, outside the timed loop of the benchmark.
    using Clock = std::chrono::steady_clock;
    const long frames = long(state.iterations());
    const auto begin = Clock::now();
    for (long i = 0; i < frames; ++i)
        bare.step();
    const double bareNanos =
        std::chrono::duration<double, std::nano>(Clock::now() - begin).count() / double(frames ? frames : 1);
    benchmark::DoNotOptimize(bare.trails.front().points.front());

    state.counters["points_per_trail"] = double(scene.trails.front()->points().size());
    state.counters["bare_points_per_trail"] = double(bare.trails.front().points.size());
    state.counters["trail_ns_per_frame"] = trailNanos;
    state.counters["bare_ns_per_frame"] = bareNanos;
    state.counters["ratio_to_bare"] = bareNanos > 0 ? trailNanos / bareNanos : 0;
}
BENCHMARK(BM_TrailFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
