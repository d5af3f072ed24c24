/*
 * Converts between axis names and vectors, and finds which local axis of a rotated object lies
 * nearest to a direction. The transform and point overloads reduce to the quaternion version,
 * which picks a unit vector; ofUnitVector() turns that vector back into an Axis for the functions
 * that return one.
 */
#include "game/guidepoints/AxisUtils.h"

#include <cmath>

engine::Vector3 AxisUtils::toVector3(Axis axis) {
    switch (axis) {
        case Axis::X:
            return {1, 0, 0};
        case Axis::Y:
            return {0, 1, 0};
        default:
            return {0, 0, 1};
    }
}

Axis AxisUtils::toAxis(engine::Vector3 v) {
    const float x = std::abs(v.x), y = std::abs(v.y), z = std::abs(v.z);
    // Each test needs a strict win over both other components: (1, 2, 2) fails both and yields X.
    if (z > x && z > y) return Axis::Z;
    if (y > x && y > z) return Axis::Y;
    return Axis::X;
}

engine::Vector3 AxisUtils::getAxisVectorToDirection(engine::Quaternion rotation, engine::Vector3 direction) {
    const engine::Vector3 n = direction.normalized();
    // The absolute dot product makes an axis and its opposite count alike, so a direction along
    // the turned -up still answers up.
    const float d = std::abs(engine::Vector3::dot(n, rotation * engine::Vector3::right()));
    const float e = std::abs(engine::Vector3::dot(n, rotation * engine::Vector3::up()));
    const float g = std::abs(engine::Vector3::dot(n, rotation * engine::Vector3::forward()));
    engine::Vector3 answer = engine::Vector3::right();
    if (d < e) answer = engine::Vector3::up();
    if (d < g && e < g) answer = engine::Vector3::forward();
    return answer;
}

engine::Vector3 AxisUtils::getAxisVectorToDirection(const engine::Transform& t, engine::Vector3 direction) {
    return getAxisVectorToDirection(t.rotation(), direction);
}

engine::Vector3 AxisUtils::getAxisVectorToPoint(const engine::Transform& t, engine::Vector3 worldPosition) {
    return getAxisVectorToDirection(t, worldPosition - t.position());
}

Axis AxisUtils::ofUnitVector(engine::Vector3 v) {
    // Matches within a squared distance of 1e-10, which is a length of 1e-5; a vector near neither
    // x nor y falls through to Z.
    if ((v - engine::Vector3::right()).sqrMagnitude() < 1e-10f) return Axis::X;
    if ((v - engine::Vector3::up()).sqrMagnitude() < 1e-10f) return Axis::Y;
    return Axis::Z;
}

Axis AxisUtils::getAxisToDirection(const engine::Transform& t, engine::Vector3 direction) {
    return ofUnitVector(getAxisVectorToDirection(t, direction));
}

Axis AxisUtils::getAxisToPoint(const engine::Transform& t, engine::Vector3 worldPosition) {
    return ofUnitVector(getAxisVectorToPoint(t, worldPosition));
}
