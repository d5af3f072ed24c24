// The balance autosolvers' searches on their worst inputs:
// - the sort balancing search for 6 to 9 stacks run to its end in frames of 1,001 steps: time, frames,
//   steps per frame, permutations made and kept (balanced), and the bytes the search holds;
// - the sort colour search on a position with no reachable sorted state, which ends at its node cap: nodes
// and time against one 16.7 ms frame;
// - the count solution on 10,000 random value lists of 4 to 14 values, half with a value on the side,
//   against a brute-force split enumeration: the verdicts must agree on every list, and every solvable
//   list must get a first move;
// - how often following the sort autosolver move by move finishes scrambled positions that a
//   breadth-first search over the rules solves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/balancescale/solvers/CountScalePlan.h"
#include "game/balancescale/solvers/CountScaleUtils.h"
#include "game/balancescale/solvers/SortColorSearch.h"
#include "game/balancescale/solvers/SortPermutationSearch.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"
#include "median_cpu_reporter.h"
#include "tests/game/balancescale/solvers/CountSplitChecker.h"
#include "tests/game/balancescale/solvers/SortPositionBuilder.h"
#include "tests/game/balancescale/solvers/SortStateChecker.h"

namespace {

using namespace BalanceScale;

constexpr long kStepsPerFrame = SortScaleAutosolver::kDefaultMaxIterationsPerFrame + 1;

// n - 1 stacks of distinct colours (values 1, 2, .. n - 1, the last one more when that makes the total
// even, so that halves can balance) and one empty stack, on one scale, heavier on the right.
SortScalePosition sortedStacks(int n) {
    SortScaleValues scale;
    for (int i = 0; i < n; ++i) {
        SortStackValues stack;
        const bool oddTotal = (n - 1) * n / 2 % 2 == 1;
        if (i < n - 1) stack.push_back({i, i + 1 + (i == n - 2 && oddTotal ? 1 : 0)});
        (i < n / 2 ? scale.left : scale.right).push_back(stack);
    }
    return {{scale}};
}

// Eight stacks, each a colour found nowhere else under the shared colour 8: the tops merge in 8! * 7!
// orders, and none of them sorts a stack or empties one.
SortScalePosition unreachable() {
    SortScaleValues scale;
    for (int i = 0; i < 8; ++i)
        (i < 4 ? scale.left : scale.right).push_back({{i, 1}, {8, 1}});
    return {{scale}};
}

struct PermutationFigures {
    long frames = 0, steps = 0, made = 0, kept = 0, maxStepsInAFrame = 0;
    size_t bytes = 0;
};
PermutationFigures permutationFigures[10];

void permutations(benchmark::State& state) {
    const int n = int(state.range(0));
    const SortScalePosition p = sortedStacks(n);
    PermutationFigures f;
    for (auto _ : state) {
        SortPermutationSearch search(p, SortPreference::none());
        f = {};
        long before = 0;
        while (true) {
            const bool done = search.run(kStepsPerFrame);
            f.maxStepsInAFrame = std::max(f.maxStepsInAFrame, search.stepsTaken() - before);
            before = search.stepsTaken();
            if (done) break;
            ++f.frames;
        }
        f.steps = search.stepsTaken();
        f.made = search.permutationsMade();
        f.kept = search.permutationsKept();
        f.bytes = search.memoryBytes();
        benchmark::DoNotOptimize(search.result());
    }
    permutationFigures[n] = f;
    state.counters["frames"] = double(f.frames);
    state.counters["steps/frame"] = double(f.maxStepsInAFrame);
    state.counters["made"] = double(f.made);
    state.counters["kept"] = double(f.kept);
    state.counters["memoryKB"] = double(f.bytes) / 1024.0;
}

SortColorSearch::Result unreachableResult;

void colourSearchAtTheCap(benchmark::State& state) {
    const SortScalePosition p = unreachable();
    for (auto _ : state) {
        unreachableResult = SortColorSearch::run(p, SortPreference::none());
        benchmark::DoNotOptimize(unreachableResult.move);
    }
    state.counters["nodes"] = unreachableResult.iterations;
    state.counters["capped"] = unreachableResult.capped;
}

struct CountFigures {
    int lists = 0, agreed = 0, solvable = 0, solvableWithoutMove = 0;
    double worstNanos = 0, totalNanos = 0, worstNanos14 = 0;
    int lists14 = 0;
    double totalNanos14 = 0;
};

CountFigures countAgainstBruteForce() {
    CountFigures f;
    engine::Random random(2026);
    for (int i = 0; i < 10000; ++i) {
        const CountScaleSolution::State s = balance_test::randomCountPosition(random, i % 2 == 1);
        const int size = int(balance_test::allValues(s).size());
        std::optional<CountScaleSolution> solution;
        const double nanos =
            bestNanos([&] { solution = CountScaleUtils::getSolutionMoves(s.left, s.right, s.side); }, 1, 3);
        const bool brute = balance_test::hasBalancedSplit(balance_test::allValues(s));
        ++f.lists;
        f.agreed += solution.has_value() == brute;
        if (brute) {
            ++f.solvable;
            CountScalePlan plan;
            const bool balanced = solution && solution->moves.empty();
            if (!balanced && !plan.nextMove(s, std::nullopt)) ++f.solvableWithoutMove;
        }
        f.totalNanos += nanos;
        f.worstNanos = std::max(f.worstNanos, nanos);
        if (size == 14) {
            ++f.lists14;
            f.totalNanos14 += nanos;
            f.worstNanos14 = std::max(f.worstNanos14, nanos);
        }
    }
    return f;
}

void countSolution14(benchmark::State& state) {
    engine::Random random(14);
    std::vector<CountScaleSolution::State> lists;
    while (lists.size() < 64) {
        CountScaleSolution::State s = balance_test::randomCountPosition(random, lists.size() % 2 == 1);
        if (balance_test::allValues(s).size() == 14) lists.push_back(std::move(s));
    }
    size_t i = 0;
    for (auto _ : state) {
        const CountScaleSolution::State& s = lists[i++ % lists.size()];
        benchmark::DoNotOptimize(CountScaleUtils::getSolutionMoves(s.left, s.right, s.side));
    }
}

struct FollowFigures {
    int positions = 0, bfsSolvable = 0, finished = 0;
};

// A solved scale (two colours a plate, equal totals, one empty stack a plate) after 4 to 8 random legal
// moves: positions most of which can be sorted and balanced again.
SortScalePosition scrambledSolvedPosition(engine::Random& random) {
    SortScaleValues scale;
    int totals[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        auto& plate = side == 0 ? scale.left : scale.right;
        for (int k = 0; k < 2; ++k) {
            SortStackValues stack;
            const int height = 1 + random.next(3);
            for (int h = 0; h < height; ++h) {
                stack.push_back({2 * side + k, 1 + random.next(4)});
                totals[side] += stack.back().value;
            }
            plate.push_back(stack);
        }
        plate.push_back({});
    }
    // Evened out on the lighter plate's first stack.
    const int lighter = totals[0] < totals[1] ? 0 : 1;
    auto& evened = (lighter == 0 ? scale.left : scale.right)[0];
    if (totals[0] != totals[1]) evened.push_back({evened.back().color, std::abs(totals[0] - totals[1])});
    SortScalePosition p{{scale}};
    const int moves = 4 + random.next(5);
    for (int m = 0; m < moves; ++m) {
        std::vector<SortMove> legal;
        const int n = int(p.flatStacks().size());
        for (int f = 0; f < n; ++f)
            for (int t = 0; t < n; ++t)
                if (balance_test::SortChecker::isLegal(p, {f, t})) legal.push_back({f, t});
        if (legal.empty()) break;
        p = balance_test::SortChecker::play(p, legal[size_t(random.next(int(legal.size())))]);
    }
    return p;
}

// Plays the solver's answer (colour search, then the balancing search) until solved or 40 moves.
FollowFigures followTheSolver() {
    FollowFigures f;
    engine::Random random(77);
    while (f.positions < 200) {
        SortScalePosition p = scrambledSolvedPosition(random);
        ++f.positions;
        if (!balance_test::SortChecker::fewestMoves(p, 20000)) continue;
        ++f.bfsSolvable;
        for (int move = 0; move < 40 && !balance_test::SortChecker::isSolved(p); ++move) {
            const SortColorSearch::Result r = SortColorSearch::run(p, SortPreference::none());
            SortMove m = r.move;
            if (!r.foundAny()) {
                SortPermutationSearch search(p, SortPreference::none());
                while (!search.run(kStepsPerFrame)) {
                }
                m = search.result();
            }
            if (!m.valid() || !balance_test::SortChecker::isLegal(p, m)) break;
            p = balance_test::SortChecker::play(p, m);
        }
        f.finished += balance_test::SortChecker::isSolved(p);
    }
    return f;
}

CountFigures countFigures;
FollowFigures followFigures;

void countAgainstTheBruteForce(benchmark::State& state) {
    for (auto _ : state)
        countFigures = countAgainstBruteForce();
    state.counters["agreed"] = countFigures.agreed;
}

void followSortPositions(benchmark::State& state) {
    for (auto _ : state)
        followFigures = followTheSolver();
    state.counters["finished"] = followFigures.finished;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEnabled(false);
    for (int n = 6; n <= 9; ++n)
        benchmark::RegisterBenchmark("sort/permutations", permutations)->Arg(n);
    benchmark::RegisterBenchmark("sort/colourSearchAtTheCap", colourSearchAtTheCap);
    benchmark::RegisterBenchmark("count/getSolutionMoves14", countSolution14);
    benchmark::RegisterBenchmark("count/againstTheBruteForce", countAgainstTheBruteForce)->Iterations(1);
    benchmark::RegisterBenchmark("sort/followTheSolver", followSortPositions)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nsort balancing search, frames of %ld steps:\n", kStepsPerFrame);
    for (int n = 6; n <= 9; ++n) {
        const PermutationFigures& f = permutationFigures[n];
        if (f.steps == 0) continue;
        const double ms = reporter.nanoseconds["sort/permutations/" + std::to_string(n)] / 1e6;
        std::printf(
            "  %d stacks: %ld steps in %ld frames (at most %ld a frame), %ld permutations made, %ld kept, "
            "search "
            "holds %.2f KB, %.2f ms in all, %.3f ms a frame\n",
            n, f.steps, f.frames + 1, f.maxStepsInAFrame, f.made, f.kept, double(f.bytes) / 1024.0, ms,
            ms / double(f.frames + 1));
    }
    const double capMs = reporter.nanoseconds["sort/colourSearchAtTheCap"] / 1e6;
    if (capMs > 0)
        std::printf(
            "sort colour search without a reachable sorted state: %d nodes (cap %d, %s), %.2f ms = %.2f "
            "of a 16.7 ms frame\n",
            unreachableResult.iterations, SortColorSearch::kNodeCap,
            unreachableResult.capped ? "reached" : "not reached", capMs, capMs / 16.7);

    const CountFigures& c = countFigures;
    if (c.lists > 0)
        std::printf(
            "count solution on %d random lists: verdict as the brute force on %d, %d solvable, %d of them "
            "without a move; mean %.1f us, worst %.1f us; at 14 values (%d lists) mean %.1f us, worst %.1f "
            "us\n",
            c.lists, c.agreed, c.solvable, c.solvableWithoutMove, c.totalNanos / c.lists / 1e3,
            c.worstNanos / 1e3, c.lists14, c.lists14 ? c.totalNanos14 / c.lists14 / 1e3 : 0.0,
            c.worstNanos14 / 1e3);

    const FollowFigures& f = followFigures;
    if (f.positions > 0)
        std::printf(
            "sort autosolver followed move by move on %d scrambled positions: %d solvable by breadth-first "
            "search, %d of those finished (%.0f %%)\n",
            f.positions, f.bfsSolvable, f.finished, f.bfsSolvable ? 100.0 * f.finished / f.bfsSolvable : 0.0);
    benchmark::Shutdown();
    return 0;
}
