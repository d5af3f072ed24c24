// The arc every cell flies along between stacks or off the board: the straight line from start to end,
// bulged upward, square to that line, by sin(pi t) x height (largest at t = 0.5).
#pragma once

#include "engine/math/vector3.h"

namespace Hexa {

engine::Vector3 sampleParabola(engine::Vector3 start, engine::Vector3 end, float height, float t);

}  // namespace Hexa
