// The state scans of the TriggerEventWhen behaviours: 200 of them (50 of each kind) over 20 elements
// each, scanned in every frame's Update, against a bare loop that makes the same scans over the same
// flags held in plain arrays. Aim: at most 3x the bare loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_internal.h"
#include "game/util/EmptyComponent.h"
#include "game/util/TriggerEventWhenAllComponentsDisabled.h"
#include "game/util/TriggerEventWhenAllObjectsInactive.h"
#include "game/util/TriggerEventWhenComponentsEnabled.h"
#include "game/util/TriggerEventWhenObjectsActive.h"

namespace {

using namespace engine;

constexpr int kWatchers = 200;
constexpr int kElements = 20;

// The bare form: each watcher's flags in a plain array, scanned whole, with the same all / none tests.
struct PlainWatcher {
    std::array<bool, kElements> flags{};
    bool wantAll = true;
    // Latches the first time the test holds, so fired cannot go past 1.
    bool triggered = false;
    int fired = 0;
};

struct World {
    LogCapture log;
    Engine engine;
    std::vector<PlainWatcher> plain;

    World() {
        std::vector<Handle<Behaviour>> components;
        std::vector<Handle<GameObject>> objects;
        for (int i = 0; i < kElements; ++i) {
            GameObject* object = GameObject::create("Element");
            auto* component = object->addComponent<EmptyComponent>();
            // Half of each list on: no test ever holds, so every frame is a full scan and no event runs.
            component->setEnabled(i % 2 == 0);
            object->setActive(i % 2 == 0);
            components.push_back(component);
            objects.push_back(object);
        }
        for (int w = 0; w < kWatchers; ++w) {
            GameObject* host = GameObject::create("Watcher");
            // The case order must agree with wantAll below: even numbers take the kinds that wait
            // for all elements on, odd ones those that wait for all off. Watcher 6 is case 2 and
            // wants all; watcher 7 falls to default and wants none.
            switch (w % 4) {
                case 0:
                    host->addComponent<TriggerEventWhenComponentsEnabled>()->components = components;
                    break;
                case 1:
                    host->addComponent<TriggerEventWhenAllComponentsDisabled>()->components = components;
                    break;
                case 2:
                    host->addComponent<TriggerEventWhenObjectsActive>()->objects = objects;
                    break;
                default:
                    host->addComponent<TriggerEventWhenAllObjectsInactive>()->objects = objects;
                    break;
            }
            PlainWatcher p;
            for (int i = 0; i < kElements; ++i)
                p.flags[size_t(i)] = i % 2 == 0;
            p.wantAll = w % 2 == 0;
            plain.push_back(p);
        }
        engine.runFrames(2);  // starts run
    }

    // Counts the flags that are on without leaving early, so each pass reads all 20. With 10 on, a
    // wantAll watcher tests 10 == 20 and the others 10 == 0; both fail, so triggered stays false
    // and fired stays 0.
    void bareLoop() {
        for (PlainWatcher& p : plain) {
            int on = 0;
            for (bool flag : p.flags)
                on += flag ? 1 : 0;
            const bool holds = p.wantAll ? on == kElements : on == 0;
            if (p.triggered || !holds) continue;
            p.triggered = true;
            ++p.fired;
        }
    }
    // Runs the Update dispatch alone, so the other work of a frame stays out of the time. The
    // constructor's two frames must come first, so that the starts are over by then.
    void updateDispatch() { ComponentLifecycle::dispatch(engine.impl(), kDispatchUpdate); }
};

// Times f in rounds of reps calls and returns the lowest average in nanoseconds per call, since an
// interruption can only make a round slower. With 200 reps and 15 rounds f runs 3,000 times and
// the best of 15 averages counts. reps must be above 0, and with no rounds the result is the
// starting 1e300.
template <class F>
double bestNanos(F&& f, int reps, int rounds) {
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < reps; ++i)
            f();
        auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count() / reps);
    }
    return best;
}

World& world() {
    static World w;
    return w;
}

void BM_BareLoop(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.bareLoop();
        // The flags never change, so these two calls make the compiler treat the array as read and
        // written elsewhere; otherwise it could work the scan out once and skip the rest.
        benchmark::DoNotOptimize(w.plain.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWatchers * kElements);
}
BENCHMARK(BM_BareLoop);

void BM_TriggerEventWhenScans(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.updateDispatch();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWatchers * kElements);
    // The barriers are repeated inside the lambda because bestNanos calls it in a plain loop of
    // its own.
    auto bare = [&] {
        w.bareLoop();
        benchmark::DoNotOptimize(w.plain.data());
        benchmark::ClobberMemory();
    };
    const double scans = bestNanos([&] { w.updateDispatch(); }, 200, 15);
    const double plain = bestNanos(bare, 200, 15);
    state.counters["ratio_to_bare"] = scans / plain;
    std::printf(
        "TriggerEventWhen scans: %.0f ns per frame for %d watchers over %d elements, bare loop %.0f ns: "
        "ratio %.2f (aim <= 3)\n",
        scans, kWatchers, kElements, plain, scans / plain);
}
BENCHMARK(BM_TriggerEventWhenScans);

}  // namespace

BENCHMARK_MAIN();
