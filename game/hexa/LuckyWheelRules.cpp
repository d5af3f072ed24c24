/*
 * Deals the wheel's segments as a random permutation by drawing without replacement, and turns a
 * segment into the angle its spin ends at.
 */
#include "game/hexa/LuckyWheelRules.h"

#include <cstddef>

namespace Hexa {

std::vector<int> dealWheelSegments(engine::Random& random) {
    std::vector<int> candidates;
    for (int segment = 0; segment < kWheelSegments; ++segment)
        candidates.push_back(segment);
    std::vector<int> order;
    while (!candidates.empty()) {
        const int k = random.next(int(candidates.size()));
        order.push_back(candidates[std::size_t(k)]);
        candidates.erase(candidates.begin() + k);
    }
    return order;
}

float wheelSpinAngle(int segment) {
    // Segment 2 ends at 2 x 60 + 2160 = 2280 degrees.
    return float(segment) * kWheelSegmentDegrees + kWheelFullTurnsDegrees;
}

}  // namespace Hexa
