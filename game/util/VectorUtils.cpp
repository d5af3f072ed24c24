/*
 * Implements stateless vector helpers that work component by component. Apart from
 * setValueForAxis, which writes through its reference, they return a result and leave the
 * arguments alone.
 */
#include "game/util/VectorUtils.h"

#include <cmath>

#include "engine/math/mathf.h"

engine::Vector2 VectorUtils::snapToStraightLine(engine::Vector2 vector, engine::Vector3 delta) {
    using engine::mathf::approximately;
    // The x test comes first, so a delta of about zero on both axes keeps y. With neither near
    // zero, {3, -4} compares 3 with 4 and gives {0, -4}.
    if (approximately(delta.x, 0.0f)) return {0.0f, vector.y};
    if (approximately(delta.y, 0.0f)) return {vector.x, 0.0f};
    if (std::fabs(vector.x) > std::fabs(vector.y)) return {vector.x, 0.0f};
    return {0.0f, vector.y};
}

engine::Vector3 VectorUtils::divideBy(engine::Vector3 v, engine::Vector3 dividedBy) {
    // A zero in dividedBy gives infinity on that axis, or NaN for 0 / 0.
    return {v.x / dividedBy.x, v.y / dividedBy.y, v.z / dividedBy.z};
}

engine::Vector3 VectorUtils::multiply(engine::Vector3 v, engine::Vector3 dividedBy) {
    return {v.x * dividedBy.x, v.y * dividedBy.y, v.z * dividedBy.z};
}

engine::Vector3 VectorUtils::getInvertedDirection(engine::Vector3 direction) {
    // The comparison is exact: {0, 2, 0} gives {1, 0, 1}, while a tiny non-zero x would give 0 on
    // x.
    return {direction.x == 0.0f ? 1.0f : 0.0f, direction.y == 0.0f ? 1.0f : 0.0f,
            direction.z == 0.0f ? 1.0f : 0.0f};
}

engine::Vector3 VectorUtils::getVectorForAxis(Axis axis) {
    switch (axis) {
        case Axis::X:
            return {1.0f, 0.0f, 0.0f};
        case Axis::Y:
            return {0.0f, 1.0f, 0.0f};
        case Axis::Z:
            return {0.0f, 0.0f, 1.0f};
    }
    return {};
}

float VectorUtils::getValueForAxis(engine::Vector3 v, Axis axis) {
    switch (axis) {
        case Axis::X:
            return v.x;
        case Axis::Y:
            return v.y;
        case Axis::Z:
            return v.z;
    }
    return 0.0f;
}

void VectorUtils::setValueForAxis(engine::Vector3& v, Axis axis, float value) {
    switch (axis) {
        case Axis::X:
            v.x = value;
            break;
        case Axis::Y:
            v.y = value;
            break;
        case Axis::Z:
            v.z = value;
            break;
    }
}
