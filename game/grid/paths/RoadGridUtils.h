// Conversions between the four grid directions, integer normals, world normals and rotations. On the
// board Up is world +z and Right is world +x.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/core/Direction.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class RoadGridUtils {
  public:
    // (x, z) of a world vector, each truncated toward zero; y is ignored.
    static IntVec2 toNormalIntVec2(engine::Vector3 normal);
    // The unit step of a direction; zero for any other value.
    static IntVec2 toNormalInt(Common::Direction direction);
    // The world axis of a direction; zero for any other value.
    static engine::Vector3 toNormal(Common::Direction direction);
    // The direction of a unit step; Up for anything else.
    static Common::Direction getDirectionFromNormal(IntVec2 normal);
    // Looks along toNormal(direction) with world up as up.
    static engine::Quaternion getDirectionRotationXZ(Common::Direction direction);
};

}  // namespace RoadSort
