// Turns a grid direction into a rotation in the horizontal plane.
#pragma once

#include "engine/math/quaternion.h"
#include "game/core/Direction.h"

namespace Common {

class DirectionHelper {
  public:
    // Looks along +x (Right), -x (Left), +z (Up) or -z (Down) with +y up; the identity for any other value.
    static engine::Quaternion getRotationXZ(Direction direction);
};

}  // namespace Common
