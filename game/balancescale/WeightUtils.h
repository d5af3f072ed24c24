// Helpers over touch candidates and count solutions.
#pragma once

#include <vector>

#include "engine/random/random.h"
#include "game/balancescale/StackedWeight.h"

namespace BalanceScale {

class WeightUtils {
  public:
    // Ascending by distance; entries of equal distance keep no guaranteed order.
    static void sortStackedWeightsByDistance(std::vector<StackedWeight>& list);
    // The distinct stacks of the list, in order of first occurrence.
    static std::vector<WeightStack*> getWeightStacks(const std::vector<StackedWeight>& list);
    // A fair coin picks the source list (right on true); its last value moves to the other list, taken
    // from the source at its first occurrence. Nothing when the source is empty.
    static void makeOneRandomMove(std::vector<int>& left, std::vector<int>& right, int side,
                                  engine::Random* random);
};

}  // namespace BalanceScale
