/*
 * Keeps one table from direction to integer step, from which the world normal and the rotation are
 * derived. Changing a step there therefore turns both of them too; the reverse lookup compares
 * against the same four constants.
 */
#include "game/grid/paths/RoadGridUtils.h"

namespace RoadSort {

using Common::Direction;

IntVec2 RoadGridUtils::toNormalIntVec2(engine::Vector3 normal) {
    return IntVec2::create(normal);
}

IntVec2 RoadGridUtils::toNormalInt(Direction direction) {
    switch (direction) {
        case Direction::Right:
            return IntVec2::right;
        case Direction::Left:
            return IntVec2::left;
        case Direction::Up:
            return IntVec2::up;
        case Direction::Down:
            return IntVec2::down;
    }
    return IntVec2::zero;
}

engine::Vector3 RoadGridUtils::toNormal(Direction direction) {
    return toNormalInt(direction).toV3xz();
}

Direction RoadGridUtils::getDirectionFromNormal(IntVec2 normal) {
    // The comparison is exact, so a longer step such as (2, 0) is not Right but falls through to
    // Up, as zero does.
    if (normal == IntVec2::right) return Direction::Right;
    if (normal == IntVec2::left) return Direction::Left;
    if (normal == IntVec2::up) return Direction::Up;
    if (normal == IntVec2::down) return Direction::Down;
    return Direction::Up;
}

engine::Quaternion RoadGridUtils::getDirectionRotationXZ(Direction direction) {
    return engine::Quaternion::lookRotation(toNormal(direction), engine::Vector3::up());
}

}  // namespace RoadSort
