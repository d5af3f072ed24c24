// 50 progress providers, each read every frame by five readers: a ProgressManager bar, a LevelProgressBar,
// a guide step's goal test, a threshold trigger combined by an AndProgressTrigger, and an
// AndProgressProvider over all of them. Measured as the frame's Update walk over the readers plus the
// guide steps' goal tests and the composite's reading, against a bare loop that calls the same progress
// functions on plain objects and does the same arithmetic. Two frames are measured: one in which a single
// provider moves (the player drags one guide point) and one in which all 50 move, where every bar is
// redrawn and the cost of moving 50 UI rectangles shows. Aim: at most 2x the bare loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_internal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/LevelProgressBar.h"
#include "game/core/ProgressManager.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/AndProgressProvider.h"
#include "game/guidepoints/AndProgressTrigger.h"
#include "game/guidepoints/GuideCutScene.h"
#include "game/guidepoints/ProgressTrigger.h"

namespace {

constexpr int kProviders = 50;
constexpr float kThreshold = 0.2f;
constexpr float kBarWidth = 200;

// A provider whose value moves a little every frame, as a puzzle being played does.
class SweepingProgress : public ProgressProvider {
    PP_TYPE_INLINE(SweepingProgress, ProgressProvider)
  public:
    float value = 1;
    float getProgress() override { return value; }
};

// In range while its provider is below the threshold; read each frame.
class ThresholdTrigger : public ProgressTrigger {
    PP_TYPE_INLINE(ThresholdTrigger, ProgressTrigger)
  public:
    engine::Handle<ProgressProvider> provider;

  protected:
    void update() override {
        if (ProgressProvider* p = provider.get()) setInRange(p->getProgress() < kThreshold);
    }
};

// The bare loop's providers: two kinds, so that the call stays virtual.
struct PlainProgress {
    float value = 1;
    virtual ~PlainProgress() = default;
    virtual float getProgress() = 0;
};
struct PlainA : PlainProgress {
    float getProgress() override { return value; }
};
struct PlainB : PlainProgress {
    float getProgress() override { return value * 1.f; }
};

struct World {
    engine::LogCapture log;
    engine::Engine engine;
    std::vector<SweepingProgress*> providers;
    std::vector<GuideCutScene*> guides;
    AndProgressProvider* composite = nullptr;
    AndProgressTrigger* allInRange = nullptr;

    std::vector<PlainProgress*> plain;
    std::vector<PlainA> plainA;
    std::vector<PlainB> plainB;
    std::vector<float> plainOffsets, plainFills;
    std::vector<bool> plainGoals, plainInRange;
    float plainMean = 0;
    int frame = 0;

    World() {
        engine::GameObject* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::RectTransform::of(*canvas).setSizeDelta({540, 960});
        engine::GameObject* triggers = engine::GameObject::createInactive("Triggers");
        engine::GameObject* compositeObject = engine::GameObject::createInactive("Composite");
        for (int i = 0; i < kProviders; ++i) {
            auto* provider = engine::GameObject::create("Provider")->addComponent<SweepingProgress>();
            providers.push_back(provider);

            engine::GameObject* managerObject =
                engine::GameObject::createInactive("Manager", &canvas->transform());
            engine::GameObject* frameObject =
                engine::GameObject::create("Frame", &managerObject->transform());
            engine::RectTransform::of(*frameObject).setSizeDelta({kBarWidth, 20});
            engine::GameObject* fillObject = engine::GameObject::create("Fill", &frameObject->transform());
            engine::RectTransform& fill = engine::RectTransform::of(*fillObject);
            fill.setAnchors({0, 0}, {1, 1});
            fill.setSizeDelta({0, 0});
            fillObject->addComponent<engine::Image>();
            auto* manager = managerObject->addComponent<ProgressManager>();
            manager->findProgressProviderOnScene = false;
            manager->progressBarContainer = &engine::RectTransform::of(*frameObject);
            manager->progressBarFill = &fill;
            managerObject->setActive(true);
            manager->setProgressProvider(provider);

            engine::GameObject* barObject = engine::GameObject::create("Bar", &canvas->transform());
            engine::RectTransform::of(*barObject);
            auto* bar = barObject->addComponent<LevelProgressBar>();
            bar->progressProvider = provider;
            bar->progressBarFill = barObject->addComponent<engine::Image>();

            auto* guide = engine::GameObject::create("Guide")->addComponent<GuideCutScene>();
            guide->progressProvider = provider;
            guides.push_back(guide);

            auto* trigger = engine::GameObject::create("Trigger", &triggers->transform())
                                ->addComponent<ThresholdTrigger>();
            trigger->provider = provider;
        }
        allInRange = triggers->addComponent<AndProgressTrigger>();
        triggers->setActive(true);
        composite = compositeObject->addComponent<AndProgressProvider>();
        for (SweepingProgress* provider : providers)
            composite->addProvider(provider);
        compositeObject->setActive(true);

        plainA.resize(kProviders / 2);
        plainB.resize(kProviders - kProviders / 2);
        for (int i = 0; i < kProviders; ++i)
            plain.push_back(i % 2 ? static_cast<PlainProgress*>(&plainB[i / 2]) : &plainA[i / 2]);
        plainOffsets.resize(kProviders);
        plainFills.resize(kProviders);
        plainGoals.resize(kProviders);
        plainInRange.resize(kProviders);
        // Two frames: everything has started.
        engine.runFrames(2);
    }

    // The first `moving` providers move.
    void sweep(int moving) {
        ++frame;
        for (int i = 0; i < moving; ++i) {
            const float v = float((frame + i) % 100) / 80.f - 0.1f;
            providers[i]->value = v;
            plain[i]->value = v;
        }
    }
    void readers() {
        engine::ComponentLifecycle::dispatch(engine.impl(), engine::kDispatchUpdate);
        int reached = 0;
        for (GuideCutScene* guide : guides)
            reached += guide->canComplete() ? 1 : 0;
        benchmark::DoNotOptimize(reached);
        benchmark::DoNotOptimize(composite->getProgress());
    }
    void bareLoop() {
        float sum = 0;
        int inRange = 0;
        for (int i = 0; i < kProviders; ++i) {
            PlainProgress* p = plain[i];
            plainOffsets[i] = -engine::mathf::clamp01(p->getProgress()) * kBarWidth;
            plainFills[i] = engine::mathf::clamp01(p->getProgress());
            plainGoals[i] = p->getProgress() < kThreshold;
            const bool now = p->getProgress() < kThreshold;
            if (now != plainInRange[i]) {
                plainInRange[i] = now;
                inRange += now ? 1 : -1;
            }
            sum += p->getProgress();
        }
        plainMean = sum / float(kProviders);
        benchmark::DoNotOptimize(inRange);
        benchmark::DoNotOptimize(plainMean);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_BareProgressLoop(benchmark::State& state) {
    World& w = world();
    const int moving = int(state.range(0));
    for (auto _ : state) {
        w.sweep(moving);
        w.bareLoop();
    }
    state.SetItemsProcessed(state.iterations() * kProviders * 5);
}
BENCHMARK(BM_BareProgressLoop)->Arg(1)->Arg(kProviders);

void BM_ProgressReaders(benchmark::State& state) {
    World& w = world();
    const int moving = int(state.range(0));
    for (auto _ : state) {
        w.sweep(moving);
        w.readers();
    }
    state.SetItemsProcessed(state.iterations() * kProviders * 5);
    // The sweep runs in both, so that both see the same changes; it is timed alone and taken off.
    const double sweep = bestNanos([&] { w.sweep(moving); }, 2000, 15);
    const double readers = bestNanos(
                               [&] {
                                   w.sweep(moving);
                                   w.readers();
                               },
                               2000, 15) -
                           sweep;
    const double bare = bestNanos(
                            [&] {
                                w.sweep(moving);
                                w.bareLoop();
                            },
                            2000, 15) -
                        sweep;
    state.counters["ratio_to_bare"] = readers / bare;
    std::printf(
        "progress readers, %d of %d providers moving: %.0f ns per frame (5 readers each), bare loop %.0f "
        "ns: ratio %.2f (aim <= 2)\n",
        moving, kProviders, readers, bare, readers / bare);
}
BENCHMARK(BM_ProgressReaders)->Arg(1)->Arg(kProviders);

}  // namespace

BENCHMARK_MAIN();
