// The generated sort levels 11 to 510 as the game draws them (counts, layout and weights from a generator
// seeded with the level index, the spare box where there are no more stacks than colours), through the
// pure model only:
// - a breadth-first search over the rules (capped at 2,000,000 positions) gives whether a level can be
//   solved and its fewest moves;
// - the hint follower plays the sort autosolver's next move (colour search, then the balancing search run
//   to its end) until the level is solved or 60 moves were made.
// Generation already redraws plans the follower cannot finish, so the follower's count shows how often
// those redraws ran out.
// Reported: levels solved by each, follower moves over the fewest (median, max), time per solver call
// (median, p99, max) and per breadth-first search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/balancescale/levels/SortLevelDraw.h"
#include "game/balancescale/levels/SortWeightPlan.h"
#include "game/balancescale/solvers/SortHintFollower.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"
#include "median_cpu_reporter.h"
#include "tests/game/balancescale/solvers/SortStateChecker.h"

namespace {

using namespace BalanceScale;
using Clock = std::chrono::steady_clock;

constexpr int kFirstLevel = 11;
constexpr int kLastLevel = 510;
constexpr size_t kStateCap = 2000000;
constexpr int kMoveLimit = 60;
// The shipped weight generator's values.
constexpr RangedInt kValueRange{2, 4};

// Level `n` as values, as the sort configurator and the weight generator draw it.
SortScalePosition generatedLevel(int n) {
    engine::Random random{uint64_t(n)};
    const SortLevelCounts counts = drawSortLevelCounts(random);
    const auto layout = sortScaleLayout(counts.weightStackCount, random);
    const SortWeightPlan plan =
        planPlayableSortWeights(layout, counts.colorCount, counts.weightCountPerStack, kValueRange, random);
    return sortPositionOf(plan, layout, counts.weightStackCount <= counts.colorCount);
}

struct LevelFigures {
    int index = 0;
    bool bfsSolved = false;
    int fewest = 0;
    bool followerSolved = false;
    int followerMoves = 0;
};

struct Figures {
    std::vector<LevelFigures> levels;
    std::vector<double> callMicros;
    std::vector<double> bfsMillis;
};
Figures figures;

void sortLevels(benchmark::State& state) {
    for (auto _ : state) {
        figures = {};
        for (int n = kFirstLevel; n <= kLastLevel; ++n) {
            const SortScalePosition start = generatedLevel(n);
            LevelFigures f;
            f.index = n;
            const auto bfsStart = Clock::now();
            const std::optional<int> fewest = balance_test::SortChecker::fewestMoves(start, kStateCap);
            figures.bfsMillis.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - bfsStart).count());
            f.bfsSolved = fewest.has_value();
            f.fewest = fewest.value_or(0);
            SortScalePosition p = start;
            while (f.followerMoves < kMoveLimit && !balance_test::SortChecker::isSolved(p)) {
                const auto callStart = Clock::now();
                const SortMove m = SortHintFollower::nextMove(p);
                figures.callMicros.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - callStart).count());
                if (!m.valid() || !balance_test::SortChecker::isLegal(p, m)) break;
                p = balance_test::SortChecker::play(p, m);
                ++f.followerMoves;
            }
            f.followerSolved = balance_test::SortChecker::isSolved(p);
            figures.levels.push_back(f);
        }
    }
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(q * double(values.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEnabled(false);
    benchmark::RegisterBenchmark("sort/generatedLevels11to510", sortLevels)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    int bfsSolved = 0, followerSolved = 0, followerOnlyWhereBfs = 0, missed = 0;
    std::string missedLevels;
    std::vector<double> ratios;
    for (const LevelFigures& f : figures.levels) {
        bfsSolved += f.bfsSolved;
        followerSolved += f.followerSolved;
        if (f.bfsSolved && f.followerSolved) {
            ++followerOnlyWhereBfs;
            if (f.fewest > 0) ratios.push_back(double(f.followerMoves) / double(f.fewest));
        }
        if (f.bfsSolved && !f.followerSolved) {
            ++missed;
            if (missed <= 30) missedLevels += " " + std::to_string(f.index);
        }
    }
    std::printf("\nsort levels %d to %d (%zu levels):\n", kFirstLevel, kLastLevel, figures.levels.size());
    std::printf(
        "  breadth-first search (cap %zu positions): %d solvable; %.2f ms median, %.2f ms max a level\n",
        kStateCap, bfsSolved, quantile(figures.bfsMillis, 0.5), quantile(figures.bfsMillis, 1.0));
    std::printf("  hint follower (at most %d moves): %d solved, %d of the solvable ones missed\n", kMoveLimit,
                followerSolved, missed);
    if (missed > 0) std::printf("  missed levels (first 30):%s\n", missedLevels.c_str());
    std::printf("  follower moves / fewest moves over %zu levels: median %.2f, max %.2f\n", ratios.size(),
                quantile(ratios, 0.5), quantile(ratios, 1.0));
    std::printf("  solver call (%zu calls): median %.1f us, p99 %.1f us, max %.1f us\n",
                figures.callMicros.size(), quantile(figures.callMicros, 0.5),
                quantile(figures.callMicros, 0.99), quantile(figures.callMicros, 1.0));
    benchmark::Shutdown();
    return 0;
}
