/*
 * Finds a balanced split of all the weights of a counting puzzle and the single moves that lead to
 * it. The values of both plates and the side are pooled and searched for a subset worth half the
 * total, with one value set aside if the whole pool cannot be split. The two halves become the
 * plates' targets, and the differences from the current lists become moves, left plate first and
 * then the right. Working copies are changed along the way, while the solution keeps the starting
 * lists. A separate routine jumbles weights into an uneven start.
 */
#include "game/balancescale/solvers/CountScaleUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "engine/log/log.h"
#include "game/util/RandomUtils.h"

namespace BalanceScale {

namespace {

int sum(const std::vector<int>& list) {
    return std::accumulate(list.begin(), list.end(), 0);
}

int countOf(const std::vector<int>& list, int value) {
    return int(std::count(list.begin(), list.end(), value));
}

// Removes a single copy, which keeps the other duplicates in all the multiset work below.
bool removeFirst(std::vector<int>& list, int value) {
    const auto at = std::find(list.begin(), list.end(), value);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

std::string joined(const std::vector<int>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(list[i]);
    }
    return out;
}

// findSubset with a record of the (index, target) pairs that found nothing: the search below such a pair
// does not depend on what was chosen before it, so skipping it again gives the same first subset, in
// time bounded by values x target instead of exponential in the values.
class SubsetSearch {
  public:
    SubsetSearch(const std::vector<int>& nums, int target) : nums_(nums), target_(target) {
        // One row per index and one column per target from 0 up: 4 values with target 8 take 5 x 9
        // = 45 cells. Above kMaxCells the record stays empty and the search runs without it.
        const size_t cells = (nums.size() + 1) * size_t(std::max(0, target) + 1);
        if (target >= 0 && cells <= kMaxCells) failed_.assign(cells, 0);
    }

    // Tries each value as taken before trying it as skipped, so the subset keeps the order of the
    // input and favours its earlier values.
    std::optional<std::vector<int>> find(size_t index, int target, std::vector<int>& current) {
        if (target == 0) return current;
        if (target < 0 || index >= nums_.size()) return std::nullopt;
        // A negative value can raise the target above the starting one; such a pair has no column
        // and would fall into another row, so it is not recorded.
        const bool recorded = !failed_.empty() && target <= target_;
        const size_t cell = index * size_t(target_ + 1) + size_t(target);
        if (recorded && failed_[cell]) return std::nullopt;
        current.push_back(nums_[index]);
        std::optional<std::vector<int>> found = find(index + 1, target - nums_[index], current);
        current.pop_back();
        if (!found) found = find(index + 1, target, current);
        if (!found && recorded) failed_[cell] = 1;
        return found;
    }

  private:
    static constexpr size_t kMaxCells = size_t(1) << 24;
    // Held by reference, so the list must outlive the search.
    const std::vector<int>& nums_;
    int target_;
    std::vector<char> failed_;
};

}  // namespace

// For 2, 3, 1 and target 4, taking 2 leads nowhere, as neither 3 nor 1 completes it; skipping 2
// then gives 3, 1. Each push is undone, so current returns to the caller as it came.
std::optional<std::vector<int>> CountScaleUtils::findSubset(const std::vector<int>& nums, size_t index,
                                                            int target, std::vector<int>& current) {
    if (target == 0) return current;
    if (target < 0 || index >= nums.size()) return std::nullopt;
    current.push_back(nums[index]);
    std::optional<std::vector<int>> found = findSubset(nums, index + 1, target - nums[index], current);
    current.pop_back();
    if (found) return found;
    return findSubset(nums, index + 1, target, current);
}

// For 2, 3, 2, 1 the half is 4 and the first subset is 2, 2, which leaves 3, 1. An odd total has
// no split; an empty list gives two empty halves.
std::optional<CountScaleUtils::Split> CountScaleUtils::findBalancedSubsets(const std::vector<int>& nums) {
    const int total = sum(nums);
    if (total % 2 != 0) return std::nullopt;
    std::vector<int> current;
    std::optional<std::vector<int>> first = SubsetSearch(nums, total / 2).find(0, total / 2, current);
    if (!first) return std::nullopt;
    std::vector<int> second = nums;
    for (int v : *first)
        removeFirst(second, v);
    return Split{std::move(*first), std::move(second)};
}

// The smaller total over the larger: 6 against 8 gives 0.75 and equal totals give 1. Two zero
// totals give NaN, which fails every ordered comparison.
float CountScaleUtils::getImbalanceRatio(const std::vector<int>& left, const std::vector<int>& right) {
    const float a = float(sum(left));
    const float b = float(sum(right));
    const float hi = std::max(a, b);
    if (hi == 0) return std::numeric_limits<float>::quiet_NaN();
    return std::min(a, b) / hi;
}

// Tosses each value to a side, then shifts values from a random side until the ratio is no higher
// than the limit or that side has been gone through. With 4, 2 against 3, 3 and a limit of 0.5,
// moving the 2 gives 4 against 8, a ratio of 0.5, and the loop stops.
CountScaleUtils::Jumbled CountScaleUtils::jumbleWeights(const std::vector<int>& nums, float maxImbalanceRatio,
                                                        engine::Random* random) {
    Jumbled out;
    for (int v : nums)
        (RandomUtils::diceToss(2, random) == 0 ? out.left : out.right).push_back(v);
    const bool fromLeft = RandomUtils::coinToss(random);
    std::vector<int>& source = fromLeft ? out.left : out.right;
    std::vector<int>& target = fromLeft ? out.right : out.left;
    for (int index = int(source.size()) - 1; index >= 0; --index) {
        const float ratio = getImbalanceRatio(out.left, out.right);
        // Also stops on a ratio that is not a number.
        if (!(ratio > maxImbalanceRatio)) break;
        const int value = source[size_t(index)];
        removeFirst(source, value);
        target.push_back(value);
        // A move that brings the totals closer is taken back; one that leaves the ratio equal
        // stays.
        if (getImbalanceRatio(out.left, out.right) > ratio) {
            source.insert(source.begin() + index, value);
            removeFirst(target, value);
        }
    }
    return out;
}

// For 2, 3, 3 against 3, 5 one 3 cancels out, 2 and 3 must leave and 5 must come in, so the result
// is 3. No value ends up in both sets. The sets are appended to, not cleared, and either may be
// null.
int CountScaleUtils::getDiscrepancies(const std::vector<int>& unbalanced, const std::vector<int>& balanced,
                                      std::vector<int>* moveOutSet, std::vector<int>* moveInSet) {
    std::vector<int> rest = unbalanced;
    int count = 0;
    for (int v : balanced) {
        if (removeFirst(rest, v)) continue;
        ++count;
        if (moveInSet) moveInSet->push_back(v);
    }
    if (moveOutSet) moveOutSet->insert(moveOutSet->end(), rest.begin(), rest.end());
    return count + int(rest.size());
}

bool CountScaleUtils::areListsEqualIgnoringOrder(const std::vector<int>* list1,
                                                 const std::vector<int>* list2) {
    // A null list equals nothing, not even another null.
    if (!list1 || !list2 || list1->size() != list2->size()) return false;
    std::vector<int> a = *list1, b = *list2;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Logs and reports but does not stop anything, so the caller has to give up itself.
bool CountScaleUtils::assertContains(const std::vector<int>& list, int weight, std::string_view error) {
    if (std::find(list.begin(), list.end(), weight) != list.end()) return true;
    engine::Log::error(error);
    return false;
}

const CountWeightConfig* CountScaleUtils::getWeightConfig(const std::vector<CountWeightConfig>& configs,
                                                          int weight) {
    for (const CountWeightConfig& c : configs)
        if (c.weight == weight) return &c;
    return nullptr;
}

// Returns the solution itself, not a count. With 4, 1 left, 3 right and 1 on the side the total of
// 9 is odd, so the side's 1 is tried first; 4, 3, 1 splits into 4 and 3, 1, and the one move takes
// the left 1 to the right.
std::optional<CountScaleSolution> CountScaleUtils::getNumberOfMovesToSolve(const std::vector<int>& left,
                                                                           const std::vector<int>& right,
                                                                           const std::vector<int>& side) {
    std::vector<int> all = left;
    all.insert(all.end(), right.begin(), right.end());
    all.insert(all.end(), side.begin(), side.end());
    std::vector<int> balancedSide;
    std::optional<Split> split = findBalancedSubsets(all);
    if (!split) {
        // One value goes aside: the side's own values first, then every other distinct value in order.
        std::vector<int> candidates;
        // Distinct values are enough, since setting aside another copy of the same value leaves
        // the same pool.
        for (int v : all)
            if (countOf(candidates, v) == 0) candidates.push_back(v);
        while (!candidates.empty()) {
            int tried = candidates.front();
            for (int v : side)
                if (countOf(candidates, v) > 0) {
                    tried = v;
                    break;
                }
            removeFirst(all, tried);
            removeFirst(candidates, tried);
            split = findBalancedSubsets(all);
            if (split) {
                balancedSide.push_back(tried);
                break;
            }
            // Put back before the next try, so at most one value is ever missing from the pool.
            all.push_back(tried);
        }
        if (!split) return std::nullopt;
    }
    // The lists are changed in place by the next call, so it gets copies.
    std::vector<int> l = left, r = right, s = side;
    return getSolutionForBalancedWeights(l, r, s, split->first, split->second, balancedSide);
}

// With 5 left, 2 right, 2 on the side and 5 meant for the side, the side is still full, so 5 goes
// to the right first; the side's 2 then moves left, and 5 goes from right to side. The lists are
// updated after each recorded move, so every choice sees the current side.
std::optional<CountScaleSolution> CountScaleUtils::getSolutionForBalancedWeights(
    std::vector<int>& left, std::vector<int>& right, std::vector<int>& side,
    const std::vector<int>& balancedLeft, const std::vector<int>& balancedRight,
    const std::vector<int>& balancedSide) {
    CountScaleSolution solution;
    // Copied before the lists change, so the solution keeps the true start.
    solution.jumbled = {left, right, side};
    solution.balanced = {balancedLeft, balancedRight, balancedSide};
    auto record = [&](int from, int to, int v) { solution.moves.push_back({from, to, v}); };
    // The side wants v: the balanced side holds it more often than the side does.
    auto sideWants = [&](int v) { return countOf(balancedSide, v) > countOf(side, v); };
    auto sideSpares = [&](int v) { return countOf(balancedSide, v) < countOf(side, v); };

    std::vector<int> out, in;
    getDiscrepancies(left, balancedLeft, &out, &in);
    for (int v : out) {
        const bool toSide = sideWants(v) && side.empty();
        record(0, toSide ? 2 : 1, v);
        if (!assertContains(left, v, "New left does not contain move out!")) return std::nullopt;
        removeFirst(left, v);
        (toSide ? side : right).push_back(v);
    }
    for (int v : in) {
        if (sideSpares(v)) {
            record(2, 0, v);
            if (!assertContains(side, v, "New side does not contain move in!")) return std::nullopt;
            left.push_back(v);
            removeFirst(side, v);
        } else {
            record(1, 0, v);
            if (!assertContains(right, v, "New right does not contain move in!")) return std::nullopt;
            left.push_back(v);
            removeFirst(right, v);
        }
    }

    // With the left plate done, the right plate can only trade with the side. It takes the side's value
    // before giving its own, so that a full side is emptied first.
    out.clear();
    in.clear();
    getDiscrepancies(right, balancedRight, &out, &in);
    for (int v : in) {
        if (!sideSpares(v)) {
            engine::Log::error("Assertion error! Cannot balance right");
            return std::nullopt;
        }
        record(2, 1, v);
        if (!assertContains(side, v, "New side does not contain move in!")) return std::nullopt;
        right.push_back(v);
        removeFirst(side, v);
    }
    for (int v : out) {
        if (!(sideWants(v) && side.empty())) {
            engine::Log::error("Assertion error! Cannot balance right");
            return std::nullopt;
        }
        record(1, 2, v);
        if (!assertContains(right, v, "New right does not contain move out!")) return std::nullopt;
        removeFirst(right, v);
        side.push_back(v);
    }
    return solution;
}

std::optional<CountScaleSolution> CountScaleUtils::getSolutionMoves(const std::vector<int>& left,
                                                                    const std::vector<int>& right,
                                                                    const std::vector<int>& side) {
    std::optional<CountScaleSolution> solution = getNumberOfMovesToSolve(left, right, side);
    engine::Log::info("Jumbled weights: " + joined(left) + " - " + joined(right));
    // Validation only logs a mismatch here; the solution is returned either way, with its starting
    // position restored.
    if (solution) solution->validate();
    return solution;
}

}  // namespace BalanceScale
