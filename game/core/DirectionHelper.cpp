/*
 * Picks a unit vector along the x or z axis for the direction and lets lookRotation turn it into a
 * rotation.
 */
#include "game/core/DirectionHelper.h"

namespace Common {

engine::Quaternion DirectionHelper::getRotationXZ(Direction direction) {
    // A value outside the enum leaves this vector as constructed.
    engine::Vector3 forward;
    switch (direction) {
        case Direction::Right:
            forward = {1, 0, 0};
            break;
        case Direction::Left:
            forward = {-1, 0, 0};
            break;
        case Direction::Up:
            forward = {0, 0, 1};
            break;
        case Direction::Down:
            forward = {0, 0, -1};
            break;
    }
    return engine::Quaternion::lookRotation(forward, engine::Vector3::up());
}

}  // namespace Common
