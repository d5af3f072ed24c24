// Arithmetic of the counting puzzle on plain value lists (left plate, right plate, side): equal-sum
// splits, scattering balanced values into an unbalanced start, how unbalanced two lists are, multiset
// comparisons, and the solution from a position to a balanced target. Nothing here touches the scene;
// lists passed in are copied unless said otherwise. Removing a value always removes its first occurrence.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random/random.h"
#include "game/balancescale/CountWeightConfig.h"
#include "game/balancescale/solvers/CountScaleSolution.h"

namespace BalanceScale {

class CountScaleUtils {
  public:
    using Split = std::pair<std::vector<int>, std::vector<int>>;

    struct Jumbled {
        std::vector<int> left;
        std::vector<int> right;
        std::vector<int> side;
    };

    // The first subset of nums[index..] (values taken before values skipped) adding `current` up to
    // `target`; `current` is a working list, returned to its state on the way out.
    static std::optional<std::vector<int>> findSubset(const std::vector<int>& nums, size_t index, int target,
                                                      std::vector<int>& current);
    // Two halves of equal sum (the first as found by findSubset), or none (odd sum, no subset).
    static std::optional<Split> findBalancedSubsets(const std::vector<int>& nums);
    // min(sum) / max(sum); not a number when both sums are 0.
    static float getImbalanceRatio(const std::vector<int>& left, const std::vector<int>& right);
    // Deals the values to left and right by coin, then moves values from one list (chosen by a coin) to
    // the other, last first, while the lighter one is above maxImbalanceRatio of the heavier, keeping
    // only moves that make the scale less balanced. The side stays empty. The shared generator when
    // random is none.
    static Jumbled jumbleWeights(const std::vector<int>& nums, float maxImbalanceRatio,
                                 engine::Random* random);
    // The values that must leave `unbalanced` (appended to moveOutSet) and arrive (moveInSet) for it to
    // hold the values of `balanced`; returns their total count. Either output may be none.
    static int getDiscrepancies(const std::vector<int>& unbalanced, const std::vector<int>& balanced,
                                std::vector<int>* moveOutSet, std::vector<int>* moveInSet);
    static bool areListsEqualIgnoringOrder(const std::vector<int>* list1, const std::vector<int>* list2);
    static bool areListsEqualIgnoringOrder(const std::vector<int>& list1, const std::vector<int>& list2) {
        return areListsEqualIgnoringOrder(&list1, &list2);
    }
    // Whether the list holds the value; logs `error` as an error when not.
    static bool assertContains(const std::vector<int>& list, int weight, std::string_view error);
    static const CountWeightConfig* getWeightConfig(const std::vector<CountWeightConfig>& configs,
                                                    int weight);

    // The balanced target (every value on a plate, or else one value aside) and the moves to it; none
    // when no split exists. The lists are not changed.
    static std::optional<CountScaleSolution> getNumberOfMovesToSolve(const std::vector<int>& left,
                                                                     const std::vector<int>& right,
                                                                     const std::vector<int>& side);
    // The moves from the current lists (changed on the way) to the balanced ones: the left plate first,
    // then the right, the side holding at most one value at any time. None (logged) when the target
    // cannot be reached that way.
    static std::optional<CountScaleSolution> getSolutionForBalancedWeights(
        std::vector<int>& left, std::vector<int>& right, std::vector<int>& side,
        const std::vector<int>& balancedLeft, const std::vector<int>& balancedRight,
        const std::vector<int>& balancedSide);
    // getNumberOfMovesToSolve, logged and validated.
    static std::optional<CountScaleSolution> getSolutionMoves(const std::vector<int>& left,
                                                              const std::vector<int>& right,
                                                              const std::vector<int>& side);
};

}  // namespace BalanceScale
