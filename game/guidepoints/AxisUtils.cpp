#include "game/guidepoints/AxisUtils.h"

#include <cmath>

engine::Vector3 AxisUtils::ToVector3(Axis axis) {
    switch (axis) {
        case Axis::X:
            return {1, 0, 0};
        case Axis::Y:
            return {0, 1, 0};
        default:
            return {0, 0, 1};
    }
}

Axis AxisUtils::ToAxis(engine::Vector3 v) {
    const float x = std::abs(v.x), y = std::abs(v.y), z = std::abs(v.z);
    if (z > x && z > y) return Axis::Z;
    if (y > x && y > z) return Axis::Y;
    return Axis::X;
}

engine::Vector3 AxisUtils::GetAxisVectorToDirection(engine::Quaternion rotation, engine::Vector3 direction) {
    const engine::Vector3 n = direction.normalized();
    const float d = std::abs(engine::Vector3::dot(n, rotation * engine::Vector3::right()));
    const float e = std::abs(engine::Vector3::dot(n, rotation * engine::Vector3::up()));
    const float g = std::abs(engine::Vector3::dot(n, rotation * engine::Vector3::forward()));
    engine::Vector3 answer = engine::Vector3::right();
    if (d < e) answer = engine::Vector3::up();
    if (d < g && e < g) answer = engine::Vector3::forward();
    return answer;
}

engine::Vector3 AxisUtils::GetAxisVectorToDirection(const engine::Transform& t, engine::Vector3 direction) {
    return GetAxisVectorToDirection(t.rotation(), direction);
}

engine::Vector3 AxisUtils::GetAxisVectorToPoint(const engine::Transform& t, engine::Vector3 worldPosition) {
    return GetAxisVectorToDirection(t, worldPosition - t.position());
}

Axis AxisUtils::ofUnitVector(engine::Vector3 v) {
    if ((v - engine::Vector3::right()).sqrMagnitude() < 1e-10f) return Axis::X;
    if ((v - engine::Vector3::up()).sqrMagnitude() < 1e-10f) return Axis::Y;
    return Axis::Z;
}

Axis AxisUtils::GetAxisToDirection(const engine::Transform& t, engine::Vector3 direction) {
    return ofUnitVector(GetAxisVectorToDirection(t, direction));
}

Axis AxisUtils::GetAxisToPoint(const engine::Transform& t, engine::Vector3 worldPosition) {
    return ofUnitVector(GetAxisVectorToPoint(t, worldPosition));
}
