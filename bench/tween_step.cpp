// One frame of tweens: 1,000 live float tweens (endless yo-yo loops, eases cycling through the Penner set),
// 100 endless sequences of three entries each, and a churn of 200 tweens created and 200 killed per frame.
// The bare loop does the same arithmetic by hand: the same eases at the same fractions, the same values
// written to the same floats, with the time bookkeeping inlined. Reported as counters: nanoseconds per
// frame of each, the ratio to the bare loop (ratio_to_bare, aim <= 4) and heap allocations per frame once
// warm (aim 0). BM_TweenFrame is the whole load; BM_TweenFrameNoChurn leaves the churn out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tween/tween.h"

// Counts every heap allocation of the program, to show the steady state allocates nothing. (GCC takes the
// replaced operators for the library ones and warns that free does not match new.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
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

constexpr int kLive = 1000;
constexpr int kSequences = 100;
constexpr int kEntries = 3;
constexpr int kChurn = 200;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kPenner = int(Ease::InOutBounce);  // Linear .. InOutBounce

Ease easeFor(int i) {
    return Ease(1 + i % kPenner);
}
float durationFor(int i) {
    return 0.5f + float(i % 7) * 0.25f;
}

struct Workload {
    std::vector<float> live = std::vector<float>(kLive);
    std::vector<float> seq = std::vector<float>(kSequences * kEntries);
    std::vector<float> churn = std::vector<float>(kChurn);
    std::vector<TweenHandle> churned = std::vector<TweenHandle>(kChurn);
    int frame = 0;

    TweenHandle floatTween(float* f, float end, float duration, Ease ease) {
        return Tweens::to([f] { return *f; }, [f](float v) { *f = v; }, end, duration).setEase(ease);
    }

    void build() {
        Tweens::reset();
        Tweens::init({.recycleTweens = false,
                      .useSafeMode = true,
                      .logBehaviour = TweenLogBehaviour::ErrorsOnly,
                      .capacity = 2000});
        for (int i = 0; i < kLive; ++i)
            floatTween(&live[size_t(i)], 10, durationFor(i), easeFor(i)).setLoops(-1, LoopType::Yoyo);
        for (int s = 0; s < kSequences; ++s) {
            float* f = &seq[size_t(s * kEntries)];
            Tweens::sequence()
                .append(floatTween(f, 1, 0.5f, easeFor(s)))
                .append(floatTween(f + 1, 1, 0.75f, easeFor(s + 1)))
                .join(floatTween(f + 2, 1, 0.25f, easeFor(s + 2)))
                .setLoops(-1);
        }
    }

    // One frame: the previous frame's churn is killed, a new one made, then everything steps.
    void step(bool withChurn) {
        if (withChurn) {
            for (int i = 0; i < kChurn; ++i) {
                churned[size_t(i)].kill();
                churned[size_t(i)] = floatTween(&churn[size_t(i)], 5, 1, easeFor(i + frame));
            }
        }
        Tweens::update(UpdateType::Normal, kDt, kDt);
        ++frame;
    }
};

// The same work by hand.
struct Bare {
    std::vector<float> live = std::vector<float>(kLive);
    std::vector<float> seq = std::vector<float>(kSequences * kEntries);
    std::vector<float> churn = std::vector<float>(kChurn);
    std::vector<double> liveTime = std::vector<double>(kLive);
    std::vector<double> seqTime = std::vector<double>(kSequences);
    int frame = 0;

    static float yoyo(double t, float d) {
        const double k = std::floor(t / d);
        float u = float((t - k * d) / d);
        if (int64_t(k) % 2 == 1) u = 1 - u;
        return u;
    }

    void step(bool withChurn) {
        for (int i = 0; i < kLive; ++i) {
            liveTime[size_t(i)] += kDt;
            live[size_t(i)] = 0 + 10 * evaluate(easeFor(i), yoyo(liveTime[size_t(i)], durationFor(i)));
        }
        constexpr float pos[kEntries] = {0, 0.5f, 0.5f}, len[kEntries] = {0.5f, 0.75f, 0.25f};
        for (int s = 0; s < kSequences; ++s) {
            double& t = seqTime[size_t(s)];
            t += kDt;
            const double local = std::fmod(t, 1.25);
            for (int e = 0; e < kEntries; ++e) {
                const float u = float(std::clamp((local - pos[e]) / len[e], 0.0, 1.0));
                seq[size_t(s * kEntries + e)] = 0 + 1 * evaluate(easeFor(s + e), u);
            }
        }
        if (withChurn)
            for (int i = 0; i < kChurn; ++i)
                churn[size_t(i)] = 0 + 5 * evaluate(easeFor(i + frame), kDt / 1.0f);
        ++frame;
    }
};

template <class F>
double nanosPerFrame(F&& frame, int frames) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < frames; ++k)
        frame();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / frames;
}

void run(benchmark::State& state, bool withChurn) {
    Workload w;
    w.build();
    Bare bare;
    for (int k = 0; k < 120; ++k)
        w.step(withChurn), bare.step(withChurn);  // warm: pools and lists grown

    const long before = gAllocations.load();
    constexpr int kMeasured = 60;
    for (int k = 0; k < kMeasured; ++k)
        w.step(withChurn);
    const double allocationsPerFrame = double(gAllocations.load() - before) / kMeasured;

    double tweenNs = 0, bareNs = 0;
    for (auto _ : state) {
        tweenNs += nanosPerFrame([&] { w.step(withChurn); }, 20);
        bareNs += nanosPerFrame([&] { bare.step(withChurn); }, 20);
        benchmark::DoNotOptimize(w.live.data());
        benchmark::DoNotOptimize(bare.live.data());
        benchmark::ClobberMemory();
    }
    const double n = double(state.iterations());
    state.counters["tween_ns_per_frame"] = tweenNs / n;
    state.counters["bare_ns_per_frame"] = bareNs / n;
    state.counters["ratio_to_bare"] = tweenNs / bareNs;
    state.counters["allocations_per_frame"] = allocationsPerFrame;
    Tweens::reset();
}

void BM_TweenFrame(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

void BM_TweenFrameNoChurn(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_TweenFrameNoChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
