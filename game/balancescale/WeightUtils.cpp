/*
 * Orders touch candidates by distance, reduces them to their stacks, and shifts one value between
 * two count lists at random. getWeightStacks keeps the order of its input, so on a sorted list it
 * yields the nearest stack first.
 */
#include "game/balancescale/WeightUtils.h"

#include <algorithm>

#include "game/balancescale/WeightStack.h"
#include "game/util/RandomUtils.h"

namespace BalanceScale {

void WeightUtils::sortStackedWeightsByDistance(std::vector<StackedWeight>& list) {
    std::sort(list.begin(), list.end(),
              [](const StackedWeight& a, const StackedWeight& b) { return a.distance < b.distance; });
}

std::vector<WeightStack*> WeightUtils::getWeightStacks(const std::vector<StackedWeight>& list) {
    std::vector<WeightStack*> stacks;
    for (const StackedWeight& entry : list) {
        WeightStack* stack = entry.stack.get();
        if (stack && std::find(stacks.begin(), stacks.end(), stack) == stacks.end()) stacks.push_back(stack);
    }
    return stacks;
}

void WeightUtils::makeOneRandomMove(std::vector<int>& left, std::vector<int>& right, int,
                                    engine::Random* random) {
    // The coin is tossed before the check for an empty source, so a call that moves nothing still
    // uses up a toss.
    const bool fromRight = RandomUtils::coinToss(random);
    std::vector<int>& source = fromRight ? right : left;
    std::vector<int>& other = fromRight ? left : right;
    if (source.empty()) return;
    const int value = source.back();
    other.push_back(value);
    // The search cannot miss, as the value was read from this list. From 3, 5, 3 the first 3 goes
    // and 5, 3 remains.
    source.erase(std::find(source.begin(), source.end(), value));
}

}  // namespace BalanceScale
