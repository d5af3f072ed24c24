// The per-frame members of the scene switches: 2,000 of them (EnableComponentWhenClose measuring a
// distance that never meets its threshold, SyncComponentEnabledState comparing and copying a flag,
// TriggerEventContinuallyOnProgressChange reading a provider that does not move), stepped by every
// frame's Update, against a bare loop that makes the same distances, flag copies and progress reads on
// plain data. Aim: at most 2x the bare loop. Where the time goes: the Update walk alone costs about as
// much per member as the whole bare loop, and each handle a member reads resolves through the object
// table, so the members' reads of their targets make up most of the rest.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_internal.h"
#include "game/core/ProgressProvider.h"
#include "game/core/TriggerEventContinuallyOnProgressChange.h"
#include "game/util/EmptyComponent.h"
#include "game/util/EnableComponentWhenClose.h"
#include "game/util/SyncEnabledState.h"

namespace {

using namespace engine;

constexpr int kMembers = 2000;

class StillProgress : public ProgressProvider {
    PP_TYPE_INLINE(StillProgress, ProgressProvider)
  public:
    float value = 0.5f;
    float getProgress() override { return value; }
};

// The bare forms of the three members.
struct PlainClose {
    const Vector3* hand;
    const Vector3* target;
    float distance = 0.5f;
    bool ignoreX = false, ignoreY = true, ignoreZ = false;
    bool pickedUp = false;
};
struct PlainSync {
    const bool* leader;
    bool* follower;
};
struct PlainProgress {
    const float* progress;
    float lastProgress = 0.5f;
    float scale = 1;
    float reported = 0;
};

struct World {
    LogCapture log;
    Engine engine;
    std::vector<Vector3> positions;
    std::unique_ptr<bool[]> flags = std::make_unique<bool[]>(2 * kMembers);
    float plainProgress = 0.5f;
    std::vector<PlainClose> close;
    std::vector<PlainSync> sync;
    std::vector<PlainProgress> progress;

    World() {
        constexpr int kPoints = 16;
        std::vector<Transform*> points;
        for (int i = 0; i < kPoints; ++i) {
            GameObject* point = GameObject::create("Point");
            point->transform().setPosition({float(i), 0, float(i % 3)});
            points.push_back(&point->transform());
            positions.push_back(point->transform().position());
        }
        auto* provider = GameObject::create("Provider")->addComponent<StillProgress>();
        for (int m = 0; m < kMembers; ++m) {
            GameObject* host = GameObject::create("Member");
            switch (m % 3) {
                case 0: {
                    auto* when = host->addComponent<EnableComponentWhenClose>();
                    when->hand = points[size_t(m % kPoints)];
                    when->target = points[size_t((m + 1) % kPoints)];
                    when->distance = 0.5f;  // neighbours are at least 1 apart: never close
                    when->ignoreYAxisDistance = true;
                    when->component = host->addComponent<EmptyComponent>();
                    close.push_back({&positions[size_t(m % kPoints)], &positions[size_t((m + 1) % kPoints)]});
                    break;
                }
                case 1: {
                    auto* s = host->addComponent<SyncComponentEnabledState>();
                    s->leader = host->addComponent<EmptyComponent>();
                    s->follower = host->addComponent<EmptyComponent>();
                    sync.push_back({&flags[size_t(2 * m)], &flags[size_t(2 * m + 1)]});
                    break;
                }
                default: {
                    auto* t = host->addComponent<TriggerEventContinuallyOnProgressChange>();
                    t->progressProvider = provider;
                    t->lastProgress = 0.5f;
                    progress.push_back({&plainProgress});
                    break;
                }
            }
        }
        engine.runFrames(2);  // starts run
    }

    void bareLoop() {
        for (PlainClose& c : close) {
            if (c.pickedUp) continue;
            Vector3 d = *c.hand - *c.target;
            if (c.ignoreX) d.x = 0;
            if (c.ignoreY) d.y = 0;
            if (c.ignoreZ) d.z = 0;
            if (d.magnitude() < c.distance) c.pickedUp = true;
        }
        for (PlainSync& s : sync)
            if (*s.follower != *s.leader) *s.follower = *s.leader;
        for (PlainProgress& p : progress) {
            const float now = *p.progress;
            if (mathf::approximately(now, p.lastProgress)) continue;
            p.reported = std::abs(now - p.lastProgress) * p.scale;
            p.lastProgress = now;
        }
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
        w.bareLoop();
        benchmark::DoNotOptimize(w.close.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_BareLoop);

void BM_PerFrameSwitches(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.updateDispatch();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
    auto bare = [&] {
        w.bareLoop();
        benchmark::DoNotOptimize(w.close.data());
        benchmark::ClobberMemory();
    };
    const double members = bestNanos([&] { w.updateDispatch(); }, 200, 15);
    const double plain = bestNanos(bare, 200, 15);
    state.counters["ratio_to_bare"] = members / plain;
    std::printf(
        "Per-frame switches: %.0f ns per frame for %d members, bare loop %.0f ns: ratio %.2f (aim <= 2)\n",
        members, kMembers, plain, members / plain);
}
BENCHMARK(BM_PerFrameSwitches);

}  // namespace

BENCHMARK_MAIN();
