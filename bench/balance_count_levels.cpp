// The generated count levels 1 to 403 with the shipped parameters (kinds every 5 levels, the spare box
// from level 10, seed = level index + the template's seed):
// - time to generate each level (balanced draw, scatter, solution and perturbations);
// - per level, checks by brute force: the solution's moves turn its start into its balanced target, both
//   plates of the target weigh the same, at most one value stands aside, and the same seed gives the
//   same lists again;
// - the count autosolver followed move by move from the start, against the fewest moves a breadth-first
//   search over single-weight moves (the side holding at most one) needs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/levels/CountLevelGeneration.h"
#include "game/balancescale/solvers/CountScalePlan.h"
#include "median_cpu_reporter.h"

namespace {

using namespace BalanceScale;

constexpr int kLastLevel = 403;
constexpr int kSeed = 7919;
constexpr int kMaxFollowedMoves = 60;

struct Level {
    std::vector<CountWeightConfig> kinds;
    CountLevelParameters parameters;
};

Level levelAt(int n) {
    Level l;
    const std::vector<CountWeightConfig> all = BalanceScaleTemplates::defaultWeightKinds();
    l.parameters = CountLevelGeneration::parametersForLevel(n, 5, 10, int(all.size()));
    l.kinds.assign(all.begin(), all.begin() + l.parameters.kindCount);
    return l;
}

std::optional<CountScaleSolution> generate(int n, const Level& l) {
    engine::Random random{uint64_t(n + kSeed)};
    return CountLevelGeneration::generateLevel(l.kinds, l.parameters.weightCount,
                                               l.parameters.allowPhantomSpace, &random, 5);
}

int sum(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

bool balanced(const CountScaleSolution::State& s) {
    return sum(s.left) == sum(s.right) && sum(s.left) > 0;
}

// Fewest single-weight moves from `start` to a balanced position, each weight placed left (0), right (1)
// or aside (2, at most one); -1 when none is reachable.
int fewestMoves(const CountScaleSolution::State& start) {
    std::vector<int> values;
    std::vector<int> place;
    for (int list = 0; list < 3; ++list)
        for (int v : start.getListByIndex(list)) {
            values.push_back(v);
            place.push_back(list);
        }
    const size_t n = values.size();
    auto encode = [&](const std::vector<int>& p) {
        uint64_t key = 0;
        for (int x : p)
            key = key * 3 + uint64_t(x);
        return key;
    };
    auto isBalanced = [&](const std::vector<int>& p) {
        int left = 0, right = 0;
        for (size_t i = 0; i < n; ++i) {
            if (p[i] == 0) left += values[i];
            if (p[i] == 1) right += values[i];
        }
        return left == right && left > 0;
    };
    std::unordered_map<uint64_t, int> seen;
    std::queue<std::vector<int>> open;
    seen[encode(place)] = 0;
    open.push(place);
    while (!open.empty()) {
        std::vector<int> p = open.front();
        open.pop();
        const int depth = seen[encode(p)];
        if (isBalanced(p)) return depth;
        const int aside = int(std::count(p.begin(), p.end(), 2));
        for (size_t i = 0; i < n; ++i)
            for (int to = 0; to < 3; ++to) {
                if (to == p[i] || (to == 2 && aside >= 1)) continue;
                std::vector<int> q = p;
                q[i] = to;
                if (seen.emplace(encode(q), depth + 1).second) open.push(q);
            }
    }
    return -1;
}

// Plays the autosolver's moves from the start; the number played, or -1 when it stops unbalanced.
int followedMoves(const CountScaleSolution::State& start) {
    CountScaleSolution::State s = start;
    CountScalePlan plan;
    for (int moves = 0; moves <= kMaxFollowedMoves; ++moves) {
        if (balanced(s)) return moves;
        const std::optional<CountScaleSolution::Move> move = plan.nextMove(s, std::nullopt);
        if (!move) return -1;
        std::vector<int>& from = s.getListByIndex(move->fromStackIndex);
        const auto at = std::find(from.begin(), from.end(), move->weight);
        if (at == from.end()) return -1;
        from.erase(at);
        s.getListByIndex(move->toStackIndex).push_back(move->weight);
    }
    return -1;
}

struct Figures {
    int levels = 0, generated = 0, validated = 0, equalSums = 0, sideAtMostOne = 0, repeatable = 0;
    int followerSolved = 0, followerMinimal = 0, bfsSolvable = 0;
    int worstExtraMoves = 0;
    // Levels whose planned solution takes more than three moves, and whose fewest moves do.
    int plannedOverThree = 0, minimumOverThree = 0;
    double worstGenerationNanos = 0, totalGenerationNanos = 0;
};
Figures figures;

Figures checkLevels() {
    Figures f;
    for (int n = 1; n <= kLastLevel; ++n) {
        const Level l = levelAt(n);
        ++f.levels;
        std::optional<CountScaleSolution> solution;
        const double nanos = bestNanos([&] { solution = generate(n, l); }, 1, 3);
        f.totalGenerationNanos += nanos;
        f.worstGenerationNanos = std::max(f.worstGenerationNanos, nanos);
        if (!solution) continue;
        ++f.generated;
        CountScaleSolution copy = *solution;
        f.validated += copy.validate();
        f.equalSums += balanced(solution->balanced);
        f.sideAtMostOne += solution->balanced.side.size() <= 1 && solution->jumbled.side.size() <= 1;
        const std::optional<CountScaleSolution> again = generate(n, l);
        f.repeatable += again && again->jumbled.left == solution->jumbled.left &&
                        again->jumbled.right == solution->jumbled.right &&
                        again->jumbled.side == solution->jumbled.side && again->moves == solution->moves;
        const int minimum = fewestMoves(solution->jumbled);
        const int followed = followedMoves(solution->jumbled);
        f.bfsSolvable += minimum >= 0;
        f.plannedOverThree += solution->moves.size() > 3;
        f.minimumOverThree += minimum > 3;
        if (followed >= 0) {
            ++f.followerSolved;
            f.followerMinimal += followed == minimum;
            f.worstExtraMoves = std::max(f.worstExtraMoves, followed - minimum);
        }
    }
    return f;
}

void generateLevel(benchmark::State& state) {
    const int n = int(state.range(0));
    const Level l = levelAt(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(generate(n, l));
}

void allLevels(benchmark::State& state) {
    for (auto _ : state)
        figures = checkLevels();
    state.counters["levels"] = figures.levels;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEnabled(false);
    for (int n : {1, 10, 55, 149, 403})
        benchmark::RegisterBenchmark("count/generateLevel", generateLevel)->Arg(n);
    benchmark::RegisterBenchmark("count/levels1to403", allLevels)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const Figures& f = figures;
    if (f.levels > 0) {
        std::printf(
            "\ncount levels 1 to %d: %d generated; moves turn the start into the target on %d, equal plate "
            "sums "
            "on %d, at most one value aside on %d, the same seed the same lists on %d\n",
            kLastLevel, f.generated, f.validated, f.equalSums, f.sideAtMostOne, f.repeatable);
        std::printf(
            "generation: mean %.3f ms, worst %.3f ms a level\n"
            "autosolver followed move by move: %d of %d breadth-first solvable levels solved, %d in the "
            "fewest "
            "moves, at most %d moves more\n",
            f.totalGenerationNanos / f.levels / 1e6, f.worstGenerationNanos / 1e6, f.followerSolved,
            f.bfsSolvable, f.followerMinimal, f.worstExtraMoves);
        std::printf("more than three moves: %d levels as planned, %d at the fewest\n", f.plannedOverThree,
                    f.minimumOverThree);
    }
    benchmark::Shutdown();
    return 0;
}
