/*
 * Checked indexing, lengths, angles and steps toward a target for the 2D float vector. Nothing is
 * remembered between calls: smoothDamp keeps its state in the velocity that the caller passes in
 * again next time. magnitude and the angles work in double, and normalized and distance both rest
 * on magnitude.
 */
#include "engine/math/vector2.h"

#include <stdexcept>

namespace engine {

float Vector2::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index");
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index");
    }
}

// In double so large components do not overflow the intermediate square.
float Vector2::magnitude() const {
    return static_cast<float>(std::sqrt(double(x) * x + double(y) * y));
}

Vector2 Vector2::normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

float Vector2::distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // A negative step skips the distance test, because squaring would lose its sign, and then
    // moves away from target: from (0, 0) toward (3, 4), -1 gives (-0.6, -0.8). The zero test
    // keeps 0 / 0 out of the last line.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector2::angle(Vector2 from, Vector2 to) {
    // atan2 of cross and dot stays accurate near 0 and 180 degrees, where acos loses precision.
    const double cross = double(from.x) * to.y - double(from.y) * to.x;
    const double d = double(from.x) * to.x + double(from.y) * to.y;
    // Neither vector needs unit length, since cross and d both scale by the product of the
    // lengths: (1, 0) to (0, 2) gives atan2(2, 0), 90 degrees.
    return static_cast<float>(std::atan2(std::fabs(cross), d) * (180.0 / 3.14159265358979323846));
}

float Vector2::signedAngle(Vector2 from, Vector2 to) {
    const double cross = double(from.x) * to.y - double(from.y) * to.x;
    // Exactly opposite vectors have cross 0 and come out as +180.
    return cross < 0.0 ? -angle(from, to) : angle(from, to);
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector2 Vector2::smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = mathf::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Close to exp(-x): at x = 1 it is 1 / 2.715, against 1 / 2.718.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 goal = target;
    const Vector2 change = clampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;
    if (dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        // Dropping the velocity keeps the next call from carrying on past the goal.
        velocity = zero();
    }
    return output;
}

}  // namespace engine
