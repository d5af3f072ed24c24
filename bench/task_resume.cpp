// Resuming 2,000 tasks waiting on mixed waits (next frame, zero seconds, a condition, a wait object), one
// Tasks-phase pass per frame, against (a) the same task coroutines resumed directly in a loop, awaiters
// included, which isolates the scheduler's cost, (b) minimal coroutines on the same four waits, checked and
// resumed by a hand-written loop (the least any frame-stepped wait can cost: the target), and (c) minimal
// increment-and-suspend coroutines with no wait at all, which adds the waits' own work (condition calls,
// wait-object calls, clock reads). Every task resumes every frame in all four.
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/task/task.h"
#include "engine/time/time.h"

// Counts heap allocations, to show that steady-state frames make none. (The replacements pair malloc
// with free, which g++ cannot see across the replaced operators.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static size_t gAllocations = 0;
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

constexpr int kTasks = 2000;
constexpr int kOwners = 100;

struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> h;
};

Bare bareLoop(int* work) {
    for (;;) {
        ++*work;
        co_await std::suspend_always{};
    }
}

// A minimal coroutine that records what it waits for, in its promise, for a hand-written loop to check.
struct BareWaiting {
    enum class Kind { NextFrame, Seconds, Condition, Object };
    struct promise_type {
        BareWaiting get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
        Kind kind = Kind::NextFrame;
        int64_t frame = 0;
        double until = 0;
        bool (*condition)(void*) = nullptr;
        void* target = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;
    Handle h;
};

// The four waits, written the shortest way: each records its wait in the promise.
struct BareNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(BareWaiting::Handle h) const noexcept {
        h.promise().kind = BareWaiting::Kind::NextFrame;
        h.promise().frame = Time::frameCount();
    }
    void await_resume() const noexcept {}
};
struct BareSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(BareWaiting::Handle h) const noexcept {
        h.promise().kind = BareWaiting::Kind::Seconds;
        h.promise().frame = Time::frameCount();
        h.promise().until = Time::state().time + seconds;
    }
    void await_resume() const noexcept {}
};
template <class F>
struct BareCondition {
    F condition;
    bool await_ready() { return condition(); }
    void await_suspend(BareWaiting::Handle h) {
        h.promise().kind = BareWaiting::Kind::Condition;
        h.promise().condition = [](void* self) { return static_cast<BareCondition*>(self)->condition(); };
        h.promise().target = this;
    }
    void await_resume() const noexcept {}
};
template <class F>
BareCondition<F> bareUntil(F condition) {
    return {condition};
}
struct BareObject {
    WaitObject* object;
    bool await_ready() const { return !object->keepWaiting(); }
    void await_suspend(BareWaiting::Handle h) const {
        h.promise().kind = BareWaiting::Kind::Object;
        h.promise().target = object;
    }
    void await_resume() const noexcept {}
};

class FrameChanged : public WaitObject {
  public:
    int64_t since = 0;
    bool keepWaiting() override { return Time::frameCount() == since; }
};

Task mixedLoop(int kind, int* work) {
    auto object = std::make_shared<FrameChanged>();
    for (;;) {
        ++*work;
        switch (kind) {
            case 0:
                co_await nextFrame();
                break;
            case 1:
                co_await waitSeconds(0);
                break;
            case 2: {
                const int64_t since = Time::frameCount();
                co_await waitUntil([since] { return Time::frameCount() != since; });
                break;
            }
            default:
                object->since = Time::frameCount();
                co_await waitFor(object);
                break;
        }
    }
}

BareWaiting bareMixedLoop(int kind, int* work) {
    FrameChanged object;
    for (;;) {
        ++*work;
        switch (kind) {
            case 0:
                co_await BareNextFrame{};
                break;
            case 1:
                co_await BareSeconds{0};
                break;
            case 2: {
                const int64_t since = Time::frameCount();
                co_await bareUntil([since] { return Time::frameCount() != since; });
                break;
            }
            default:
                object.since = Time::frameCount();
                co_await BareObject{&object};
                break;
        }
    }
}

class Owner : public Behaviour {};

// Advances the clock by one frame the way the frame loop does, without the other phases.
void nextFrameClock() {
    Time::State& t = Time::state();
    ++t.frameCount;
    t.time += 1.0 / 60.0;
    t.unscaledTime += 1.0 / 60.0;
}

struct World {
    LogCapture log;
    Engine engine;
    int work = 0;
    World() {
        std::vector<Owner*> owners;
        for (int i = 0; i < kOwners; ++i)
            owners.push_back(GameObject::create("Owner")->addComponent<Owner>());
        for (int i = 0; i < kTasks; ++i)
            owners[size_t(i % kOwners)]->startTask(mixedLoop(i % 4, &work));
    }
    void frame() {
        nextFrameClock();
        engine.tasks().resumeFrame();
    }
};

struct BareSet {
    int work = 0;
    std::vector<std::coroutine_handle<>> handles;
    BareSet() {
        for (int i = 0; i < kTasks; ++i)
            handles.push_back(bareLoop(&work).h);
        frame();
    }
    ~BareSet() {
        for (auto h : handles)
            h.destroy();
    }
    void frame() {
        for (auto h : handles)
            h.resume();
    }
};

// Minimal coroutines on the same waits, each checked as the scheduler would (a wait lasts at least one
// frame) and resumed when it is over.
struct BareWaitSet {
    int work = 0;
    std::vector<BareWaiting::Handle> handles;
    BareWaitSet() {
        for (int i = 0; i < kTasks; ++i)
            handles.push_back(bareMixedLoop(i % 4, &work).h);
        for (auto h : handles)
            h.resume();
    }
    ~BareWaitSet() {
        for (auto h : handles)
            h.destroy();
    }
    void frame() {
        nextFrameClock();
        const int64_t frameNow = Time::frameCount();
        const double now = Time::state().time;
        for (auto h : handles) {
            BareWaiting::promise_type& p = h.promise();
            if (p.frame >= frameNow) continue;
            bool ready = true;
            switch (p.kind) {
                case BareWaiting::Kind::NextFrame:
                    break;
                case BareWaiting::Kind::Seconds:
                    ready = now >= p.until;
                    break;
                case BareWaiting::Kind::Condition:
                    ready = p.condition(p.target);
                    break;
                case BareWaiting::Kind::Object:
                    ready = !static_cast<WaitObject*>(p.target)->keepWaiting();
                    break;
            }
            if (ready) {
                p.frame = frameNow;
                h.resume();
            }
        }
    }
};

// The same task coroutines resumed directly, without the scheduler (the awaiters still run).
struct DirectSet {
    int work = 0;
    std::vector<Task::Handle> handles;
    DirectSet() {
        for (int i = 0; i < kTasks; ++i)
            handles.push_back(mixedLoop(i % 4, &work).release());
        frame();
    }
    ~DirectSet() {
        for (auto h : handles)
            h.destroy();
    }
    void frame() {
        nextFrameClock();
        for (auto h : handles)
            h.resume();
    }
};

void BM_BareCoroutines(benchmark::State& state) {
    BareSet bare;
    for (auto _ : state) {
        bare.frame();
        benchmark::DoNotOptimize(bare.work);
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_BareCoroutines);

void BM_SchedulerMixedWaits(benchmark::State& state) {
    World world;
    BareSet bare;
    BareWaitSet bareWaits;
    DirectSet direct;
    // The comparison only holds while every task resumes every frame.
    const int before = world.work, directBefore = direct.work, bareWaitsBefore = bareWaits.work;
    world.frame();
    direct.frame();
    bareWaits.frame();
    if (world.work - before != kTasks || direct.work - directBefore != kTasks ||
        bareWaits.work - bareWaitsBefore != kTasks) {
        state.SkipWithError("not every task resumed in the frame");
        return;
    }
    for (auto _ : state) {
        world.frame();
        benchmark::DoNotOptimize(world.work);
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
    // The ratio, measured side by side in this run.
    const double scheduler = bestNanos([&] { world.frame(); }, 200, 15);
    const double bareNs = bestNanos([&] { bare.frame(); }, 200, 15);
    const double directNs = bestNanos([&] { direct.frame(); }, 200, 15);
    const double bareWaitsNs = bestNanos([&] { bareWaits.frame(); }, 200, 15);
    state.counters["ratio_to_direct"] = scheduler / directNs;
    state.counters["ratio_to_bare_on_same_waits"] = scheduler / bareWaitsNs;
    const size_t allocationsBefore = gAllocations;
    for (int i = 0; i < 100; ++i)
        world.frame();
    state.counters["allocations_per_frame"] = double(gAllocations - allocationsBefore) / 100;
    state.counters["ratio_to_bare"] = scheduler / bareNs;
    state.counters["resumed_per_frame"] = double(world.engine.tasks().runningCount());
    std::printf(
        "task resumption, %d tasks: scheduler %.0f ns per frame; bare coroutines on the same waits %.0f ns "
        "(ratio %.2f, aim <= 3); bare coroutines without waits %.0f ns (ratio %.2f); the same task "
        "coroutines resumed directly %.0f ns (ratio %.2f)\n",
        kTasks, scheduler, bareWaitsNs, scheduler / bareWaitsNs, bareNs, scheduler / bareNs, directNs,
        scheduler / directNs);
}
BENCHMARK(BM_SchedulerMixedWaits);

}  // namespace

BENCHMARK_MAIN();
