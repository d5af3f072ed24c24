// The lucky wheel's deal and prizes: each opening deals the six segments once each in random order; a
// spin turns the wheel to six full turns plus 60 degrees per segment (the art puts segment i under the
// pointer at i x 60 degrees), and the segment pays its prize.
#pragma once

#include <array>
#include <vector>

#include "engine/random/random.h"

namespace Hexa {

inline constexpr int kWheelSegments = 6;
inline constexpr float kWheelSegmentDegrees = 60;
inline constexpr float kWheelFullTurnsDegrees = 2160;
inline constexpr float kWheelSpinSeconds = 5;

struct WheelPrize {
    enum class Kind { HAMMER, COIN, MOVE, SHUFFLE };
    Kind kind;
    int amount;
};
inline constexpr std::array<WheelPrize, kWheelSegments> kWheelPrizes{{{WheelPrize::Kind::HAMMER, 1},
                                                                      {WheelPrize::Kind::COIN, 20},
                                                                      {WheelPrize::Kind::MOVE, 1},
                                                                      {WheelPrize::Kind::COIN, 10},
                                                                      {WheelPrize::Kind::SHUFFLE, 1},
                                                                      {WheelPrize::Kind::COIN, 5}}};

// The six segments in the order of this opening's spins: six draws from the shrinking candidate list.
std::vector<int> dealWheelSegments(engine::Random& random);
// The wheel's absolute z angle at the end of the spin that lands on `segment`.
float wheelSpinAngle(int segment);

}  // namespace Hexa
