// Update dispatch over 5,000 behaviours against a plain loop of virtual calls on the same objects in
// the same order. Measured two ways: the Update phase's walk alone, and a whole frame (every phase,
// the clock, empty task and destroy passes). Aim: at most 2x the plain loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_internal.h"

namespace {

using namespace engine;

constexpr int kBehaviours = 5000;

class Spinner : public Behaviour {
  public:
    unsigned state = 1;
    // The plain loop's entry: one virtual call to update(), as the engine makes.
    void runUpdate() { update(); }

  protected:
    void update() override = 0;
};

// Two kinds (one per half), so that the plain loop's call stays a real virtual call (with one kind the
// compiler sees the only possible target and inlines it).
class SpinnerA : public Spinner {
  protected:
    void update() override { state = state * 1664525u + 1013904223u; }
};
class SpinnerB : public Spinner {
  protected:
    void update() override { state = state * 22695477u + 1u; }
};

struct World {
    LogCapture log;
    Engine engine;
    std::vector<Spinner*> spinners;
    World() {
        for (int i = 0; i < kBehaviours; ++i) {
            GameObject* go = GameObject::create("S");
            spinners.push_back(i >= kBehaviours / 2 ? static_cast<Spinner*>(go->addComponent<SpinnerB>())
                                                    : static_cast<Spinner*>(go->addComponent<SpinnerA>()));
        }
        // Two frames: starts run and the non-overriding transforms leave the lists.
        engine.runFrames(2);
    }
    void plainLoop() {
        for (Spinner* s : spinners)
            s->runUpdate();
    }
    void dispatchOnly() { ComponentLifecycle::dispatch(engine.impl(), kDispatchUpdate); }
    void frame() { engine.step(1.f / 60.f); }
};

World& world() {
    static World w;
    return w;
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.plainLoop();
        benchmark::DoNotOptimize(w.spinners.front()->state);
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_UpdateDispatch(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.dispatchOnly();
        benchmark::DoNotOptimize(w.spinners.front()->state);
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
    const double dispatch = bestNanos([&] { w.dispatchOnly(); }, 200, 15);
    const double plain = bestNanos([&] { w.plainLoop(); }, 200, 15);
    state.counters["ratio_to_plain"] = dispatch / plain;
    std::printf(
        "update dispatch: %.0f ns per pass over %d behaviours, plain loop %.0f ns: ratio %.2f (aim <= 2)\n",
        dispatch, kBehaviours, plain, dispatch / plain);
}
BENCHMARK(BM_UpdateDispatch);

void BM_WholeFrame(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.frame();
        benchmark::DoNotOptimize(w.spinners.front()->state);
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
    const double frame = bestNanos([&] { w.frame(); }, 200, 15);
    const double plain = bestNanos([&] { w.plainLoop(); }, 200, 15);
    state.counters["ratio_to_plain"] = frame / plain;
    std::printf(
        "whole frame: %.0f ns with %d updating behaviours, plain loop %.0f ns: ratio %.2f (aim <= 2)\n",
        frame, kBehaviours, plain, frame / plain);
}
BENCHMARK(BM_WholeFrame);

}  // namespace

BENCHMARK_MAIN();
