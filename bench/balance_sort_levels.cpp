// The generated sort levels 11 to 510 as the game draws them (counts, layout and weights from a generator
// seeded with the level index, the spare box where there are no more stacks than colours), through the
// pure model only:
// - a breadth-first search over the rules (capped at 2,000,000 positions; the tests' checker on a compact
//   encoding, checked against it first) gives whether a level can be solved and its fewest moves;
// - the hint follower plays the sort autosolver's next move (colour search, then the balancing search run
//   to its end) until the level is solved or 60 moves were made.
// Generation already redraws plans the follower cannot finish, so the follower's count shows how often
// those redraws ran out.
// Reported: levels solved by each, follower moves over the fewest (median, max), time per solver call
// (median, p99, max) and per breadth-first search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <unordered_set>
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

// The breadth-first search over the rules, as the tests' checker runs it (positions with the same
// multiset of stacks on every plate are one state; spare-box stacks are kept apart), on a compact
// encoding so that 2,000,000 states fit in memory: a state is a byte string of plates (left, right, spare
// of each scale), each a sorted list of stacks, each a list of (colour + 1, value) pairs.
class CompactBreadthFirst {
  public:
    using Stack = std::string;
    using Plates = std::vector<std::vector<Stack>>;

    static Plates platesOf(const SortScalePosition& p) {
        Plates plates;
        for (const SortScaleValues& scale : p.scales) {
            std::vector<Stack> left, right, spare;
            for (const SortStackValues& s : scale.left)
                left.push_back(encode(s));
            for (size_t i = 0; i < scale.right.size(); ++i)
                (int(i) < int(scale.right.size()) - scale.phantomStackCount ? right : spare)
                    .push_back(encode(scale.right[i]));
            plates.push_back(left);
            plates.push_back(right);
            plates.push_back(spare);
        }
        return plates;
    }

    static std::string keyOf(Plates plates) {
        std::string key;
        for (std::vector<Stack>& plate : plates) {
            std::sort(plate.begin(), plate.end());
            for (const Stack& s : plate) {
                key += s;
                key += char(kStackEnd);
            }
            key += char(kPlateEnd);
        }
        return key;
    }

    static Plates decode(const std::string& key) {
        Plates plates(1);
        Stack stack;
        for (char c : key) {
            if (uint8_t(c) == kStackEnd) {
                plates.back().push_back(stack);
                stack.clear();
            } else if (uint8_t(c) == kPlateEnd) {
                plates.emplace_back();
            } else {
                stack += c;
            }
        }
        plates.pop_back();
        return plates;
    }

    static bool isSolved(const Plates& plates) {
        for (size_t s = 0; s + 2 < plates.size(); s += 3) {
            int left = 0, right = 0;
            bool leftColor[256] = {};
            for (const Stack& st : plates[s])
                for (size_t i = 0; i < st.size(); i += 2) {
                    left += uint8_t(st[i + 1]);
                    leftColor[uint8_t(st[i])] = true;
                }
            for (size_t k = 1; k <= 2; ++k)
                for (const Stack& st : plates[s + k])
                    for (size_t i = 0; i < st.size(); i += 2) {
                        if (k == 1) right += uint8_t(st[i + 1]);
                        if (leftColor[uint8_t(st[i])]) return false;
                    }
            if (left != right || left <= 0) return false;
        }
        return true;
    }

    // The fewest moves to a solved state; none when none is reachable within `maxStates` states.
    static std::optional<int> fewestMoves(const SortScalePosition& start, size_t maxStates) {
        std::unordered_set<std::string> seen;
        std::deque<std::pair<std::string, int>> queue;
        const std::string first = keyOf(platesOf(start));
        seen.insert(first);
        queue.push_back({first, 0});
        while (!queue.empty()) {
            const auto [key, depth] = queue.front();
            queue.pop_front();
            Plates plates = decode(key);
            if (isSolved(plates)) return depth;
            std::vector<std::pair<size_t, size_t>> at;
            for (size_t p = 0; p < plates.size(); ++p)
                for (size_t i = 0; i < plates[p].size(); ++i)
                    at.push_back({p, i});
            for (const auto& [fp, fi] : at)
                for (const auto& [tp, ti] : at) {
                    if (fp == tp && fi == ti) continue;
                    const Stack& from = plates[fp][fi];
                    const Stack& to = plates[tp][ti];
                    if (from.empty() || (!to.empty() && to[to.size() - 2] != from[from.size() - 2])) continue;
                    Plates next = plates;
                    Stack& f = next[fp][fi];
                    Stack& t = next[tp][ti];
                    const char color = f[f.size() - 2];
                    while (!f.empty() && f[f.size() - 2] == color) {
                        t += f.substr(f.size() - 2);
                        f.resize(f.size() - 2);
                    }
                    std::string nextKey = keyOf(std::move(next));
                    if (!seen.insert(nextKey).second) continue;
                    if (seen.size() > maxStates) return std::nullopt;
                    queue.push_back({std::move(nextKey), depth + 1});
                }
        }
        return std::nullopt;
    }

  private:
    static constexpr uint8_t kStackEnd = 0xFF;
    static constexpr uint8_t kPlateEnd = 0xFE;

    static Stack encode(const SortStackValues& s) {
        Stack out;
        for (const SortWeightValue& w : s) {
            out += char(w.color + 1);
            out += char(w.value);
        }
        return out;
    }
};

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
            if ((n - kFirstLevel) % 50 == 0) std::fprintf(stderr, "level %d\n", n);
            const SortScalePosition start = generatedLevel(n);
            LevelFigures f;
            f.index = n;
            const auto bfsStart = Clock::now();
            const std::optional<int> fewest = CompactBreadthFirst::fewestMoves(start, kStateCap);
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
    // The compact search agrees with the tests' checker where that one can finish quickly.
    for (int n = kFirstLevel; n < kFirstLevel + 20; ++n) {
        const SortScalePosition p = generatedLevel(n);
        const std::optional<int> checker = balance_test::SortChecker::fewestMoves(p, 20000);
        if (checker && CompactBreadthFirst::fewestMoves(p, 20000) != checker) {
            std::fprintf(stderr, "level %d: the compact search disagrees with the checker\n", n);
            return 1;
        }
    }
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
