// The quickest of several timed rounds, per call: on a shared machine the minimum is the figure least
// disturbed by other load, so ratios between two such figures are steadier than ratios of means.
#pragma once

#include <algorithm>
#include <chrono>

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
