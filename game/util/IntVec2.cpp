/*
 * Converts between world vectors, grid cells and the four unit directions. World z takes the place
 * of grid y throughout, and direction lookups from a world vector go through
 * snapForwardToGridDirection() first.
 */
#include "game/util/IntVec2.h"

#include <cmath>

#include "engine/math/mathf.h"

IntVec2 IntVec2::create(engine::Vector3 vector) {
    return {engine::mathf::saturatingToInt(vector.x), engine::mathf::saturatingToInt(vector.z)};
}

std::string IntVec2::toString() const {
    return "[" + std::to_string(x) + "," + std::to_string(y) + "]";
}

int32_t IntVec2::hashCode() const {
    // Unsigned arithmetic makes the wrap well defined, where signed overflow would not be.
    return int32_t(uint32_t(y) - 1521134295u * uint32_t(x) + 1809320515u);
}

float IntVec2::getRotation() const {
    if (x == -1) return -90.0f;
    if (x == 1) return 90.0f;
    if (y == 1) return 0.0f;
    if (y == -1) return 180.0f;
    return 0.0f;
}

IntVec2 IntVec2::getDirection(IntVec2 delta) {
    // When x is -1 or 1, y is not looked at, so (1, 5) gives right.
    if (delta.x == -1) return left;
    if (delta.x == 1) return right;
    if (delta.x == 0) {
        if (delta.y == -1) return down;
        if (delta.y == 1) return up;
    }
    return zero;
}

engine::Vector3 IntVec2::snapForwardToGridDirection(engine::Vector3 forward) {
    float x = forward.x;
    float z = forward.z;
    const float length = std::sqrt(x * x + z * z);
    // A nearly vertical vector has no usable horizontal direction; zeroing it avoids dividing by
    // almost nothing, and the result becomes +z.
    if (length > 0.00001f) {
        x /= length;
        z /= length;
    } else {
        x = 0.0f;
        z = 0.0f;
    }
    auto sign = [](float f) { return f >= 0.0f ? 1.0f : -1.0f; };
    if (std::fabs(x) > std::fabs(z)) return {sign(x), 0.0f, 0.0f};
    return {0.0f, 0.0f, sign(z)};
}

IntVec2 IntVec2::getClosestDirectionFromVector3(engine::Vector3 v) {
    const engine::Vector3 snapped = snapForwardToGridDirection(v);
    // The snapped vector has exactly one non-zero component, so x being zero means that z decides.
    if (snapped.x > 0.0f) return right;
    if (snapped.x < 0.0f) return left;
    return snapped.z < 0.0f ? down : up;
}

IntVec2 operator*(IntVec2 a, float value) {
    // (3, -3) times 0.5 gives (1, -1). Coordinates beyond 2^24 may already be rounded by the
    // conversion to float.
    return {engine::mathf::saturatingToInt(float(a.x) * value),
            engine::mathf::saturatingToInt(float(a.y) * value)};
}
