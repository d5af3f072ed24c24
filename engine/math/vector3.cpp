/*
 * Lengths, angles, projections, turns and damped motion for the 3D float vector. Turning follows
 * one path: radiansBetween measures the angle, a cross product or anyPerpendicular supplies the
 * axis, and turnAbout applies the turn to a unit direction, with length handled apart and
 * multiplied back in at the end. slerpUnclamped and rotateTowards both work this way. Angles are
 * radians inside and degrees at the public functions. smoothDamp keeps its state in the caller's
 * velocity, which has to be passed in again on the next call.
 */
#include "engine/math/vector3.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Some unit vector perpendicular to the unit vector v.
Vector3 anyPerpendicular(Vector3 v) {
    // Vanishes when v lies along the x axis, so within about 0.001 radians of it up is used
    // instead: v = (1, 0, 0) gives (0, 0, 1).
    Vector3 p = Vector3::cross(v, Vector3::right());
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::cross(v, Vector3::up());
    return p.normalized();
}

// Rodrigues' rotation of v about the unit axis, for axis perpendicular to v.
Vector3 turnAbout(Vector3 v, Vector3 axis, double radians) {
    // The general formula also has a term along the axis, scaled by dot(axis, v). It is zero for a
    // perpendicular axis and left out here, so any other axis gives a wrong result. Forward about
    // up by 90 degrees gives cross(up, forward), which is right.
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return v * c + Vector3::cross(axis, v) * s;
}

// In [0, pi], for vectors of any length; a zero vector gives atan2(0, 0), which is 0.
double radiansBetween(Vector3 a, Vector3 b) {
    const Vector3 c = Vector3::cross(a, b);
    const double crossLength = std::sqrt(double(c.x) * c.x + double(c.y) * c.y + double(c.z) * c.z);
    const double d = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
    return std::atan2(crossLength, d);
}

}  // namespace

float Vector3::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index");
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index");
    }
}

// In double so large components do not overflow the intermediate square.
float Vector3::magnitude() const {
    return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
}

Vector3 Vector3::normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

float Vector3::distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // The squared test would treat a negative step as a positive one, hence the sign check; a
    // negative step moves away from target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector3::angle(Vector3 from, Vector3 to) {
    return static_cast<float>(radiansBetween(from, to) * kRadToDeg);
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsignedAngle = angle(from, to);
    // Only the sign of the dot product counts, so axis may have any length. Forward to right about
    // up has cross (0, 1, 0) and gives +90; a dot of 0 counts as positive.
    return dot(axis, cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    const float sqr = dot(onNormal, onNormal);
    if (sqr < mathf::Epsilon) return zero();
    // Dividing by the squared length makes up for an onNormal that is not unit: (3, 4, 0) onto (2,
    // 0, 0) is 6 / 4 times onNormal, (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sqr);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - project(v, planeNormal);
}

Vector3 Vector3::slerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A vector this short has no usable direction to turn, so the blend is a straight line.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return lerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float length = mathf::lerpUnclamped(lengthA, lengthB, t);
    const double theta = radiansBetween(dirA, dirB);
    // Nearly parallel directions have too short a cross product for a steady axis, and a
    // normalized lerp is as good as an arc here.
    if (theta < 1e-5) return lerpUnclamped(dirA, dirB, t).normalized() * length;
    Vector3 axis = cross(dirA, dirB);
    // Angles near 0 have already returned, so a tiny cross product here means nearly opposite
    // directions. From (2, 0, 0) to (0, 4, 0) at t = 0.5 the axis is z, the turn 45 degrees and
    // the length 3.
    axis = axis.sqrMagnitude() < 1e-12f ? anyPerpendicular(dirA) : axis.normalized();
    return turnAbout(dirA, axis, theta * t) * length;
}

Vector3 Vector3::rotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
    const float lengthCurrent = current.magnitude();
    const float lengthTarget = target.magnitude();
    if (lengthCurrent < 1e-6f || lengthTarget < 1e-6f) return moveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dirCurrent = current / lengthCurrent;
    const Vector3 dirTarget = target / lengthTarget;
    const float length = mathf::moveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    const double theta = radiansBetween(dirCurrent, dirTarget);
    // The upper bound stops at target and the lower one at its opposite. With 60 degrees between
    // the vectors the range is -120 to 60, so a delta of 90 becomes 60 and -200 becomes -120.
    const double step =
        std::clamp(double(maxDegreesDelta) / kRadToDeg, theta - 3.14159265358979323846, theta);
    if (step >= theta) return dirTarget * length;
    Vector3 axis = cross(dirCurrent, dirTarget);
    // The directions may be opposite here, or the same with a negative delta; either way any
    // perpendicular axis will do.
    axis = axis.sqrMagnitude() < 1e-12f ? anyPerpendicular(dirCurrent) : axis.normalized();
    return turnAbout(dirCurrent, axis, step) * length;
}

void Vector3::orthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.normalized();
    // normalized returns either unit length or zero, so despite its tolerance this test catches
    // only the zero case. normal must be settled first, because project and anyPerpendicular below
    // use it.
    if (normal == zero()) normal = right();
    tangent = (tangent - project(tangent, normal)).normalized();
    // Reached when tangent was zero or parallel to normal.
    if (tangent == zero()) tangent = anyPerpendicular(normal);
}

void Vector3::orthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    orthoNormalize(normal, tangent);
    binormal = (binormal - project(binormal, normal) - project(binormal, tangent)).normalized();
    // Only a binormal with nothing left of its own takes the cross product; otherwise it keeps its
    // side. With normal up and tangent right, (0, 0, 5) becomes (0, 0, 1) although the cross
    // product is (0, 0, -1).
    if (binormal == zero()) binormal = cross(normal, tangent);
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = mathf::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 goal = target;
    // Limits speed by aiming at a nearer point: from 0 toward 100 on x with maxSpeed 10 and
    // smoothTime 0.5, change is -5 and target becomes 5, while goal keeps the real 100 for the
    // check at the end.
    const Vector3 change = clampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Landing past the goal stops there.
    if (dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        velocity = zero();
    }
    return output;
}

}  // namespace engine
