/*
 * Converts rotations between Euler angles, angle and axis, axis triples and quaternions, and
 * measures and blends the turn between two of them. The trigonometry runs in double and is
 * narrowed to float at the end. lookRotation() ends in fromAxes(), or in fromToRotation() when up
 * yields no right axis; rotateTowards() combines angle() with slerpUnclamped(), which hands nearly
 * equal rotations to lerpUnclamped(). Input without a usable direction or length gives a neutral
 * rotation rather than a division by zero.
 */
#include "engine/math/quaternion.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Into [0, 360), never -0 and never 360 after rounding to float.
float wrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 on the next line.
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    const float f = static_cast<float>(r);
    // An input of -0.000001 becomes 359.999999, which rounds to 360 as a float and is returned as
    // 0. The zero test also replaces the -0 that fmod gives for -360.
    return f >= 360.0f || f == 0.0f ? 0.0f : f;
}

Quaternion fromDoubles(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

}  // namespace

Quaternion Quaternion::euler(float x, float y, float z) {
    // A quaternion stores the sine and cosine of half the angle: euler(0, 90, 0) gives y = w =
    // 0.7071.
    const double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Expanded qy * qx * qz.
    return fromDoubles(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                       cy * cx * cz + sy * sx * sz);
}

Vector3 Quaternion::eulerAngles() const {
    const double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n == 0.0) return Vector3::zero();
    const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Entries of the rotation matrix Ry * Rx * Rz that isolate each angle.
    const double sinX = 2.0 * (qw * qx - qy * qz);  // -m12
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double ex, ey, ez;
    // The root in the first branch is |cos x|, so x lands within 90 degrees of zero and other
    // inputs read back as an equivalent triple: euler(100, 0, 0) returns (80, 180, 180). The limit
    // is reached about 0.06 degrees from straight up or down, where m02 and m22 are both nearly
    // zero and no longer fix y.
    if (std::fabs(sinX) < 0.9999995) {
        ex = std::atan2(sinX, std::sqrt(m02 * m02 + m22 * m22));
        ey = std::atan2(m02, m22);
        ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    } else {
        // Gimbal lock: y and z turn about the same axis, so z is folded into y.
        ex = std::copysign(kPi / 2.0, sinX);
        // At x = 90 only y - z matters, so euler(90, 30, 10) reads back as (90, 20, 0); at x = 270
        // it is y + z.
        ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
        ez = 0.0;
    }
    return {wrapDegrees(ex * kRadToDeg), wrapDegrees(ey * kRadToDeg), wrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    const double length =
        std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-12) return identity();
    const double half = degrees * kDegToRad * 0.5;
    const double s = std::sin(half) / length;
    return fromDoubles(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
}

void Quaternion::toAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const double v = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    // atan2 stays accurate for small turns and, with a negative w, reports more than 180 degrees:
    // angleAxis(270, up) reads back as 270.
    degrees = static_cast<float>(2.0 * std::atan2(v, double(q.w)) * kRadToDeg);
    // With no vector part there is no axis to divide out, and w = -1 would otherwise report 360
    // for the identity.
    if (v < 1e-9) {
        degrees = 0.0f;
        axis = Vector3::right();
        return;
    }
    axis = {static_cast<float>(q.x / v), static_cast<float>(q.y / v), static_cast<float>(q.z / v)};
}

Quaternion Quaternion::fromAxes(Vector3 r, Vector3 u, Vector3 f) {
    // Columns r, u, f of the rotation matrix; Shepperd's method picks the best-conditioned pivot.
    const double m00 = r.x, m10 = r.y, m20 = r.z;
    const double m01 = u.x, m11 = u.y, m21 = u.z;
    const double m02 = f.x, m12 = f.y, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // s is four times the component chosen as pivot, and the rest are divided by it, so the pivot
    // must not be near zero. Half a turn about z has trace -1, which would make s zero here; the
    // last branch gets s = 4 and qz = 1. The axes must not be mirrored, as no quaternion matches
    // that.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s, qx = (m21 - m12) / s, qy = (m02 - m20) / s, qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s, qx = 0.25 * s, qy = (m01 + m10) / s, qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s, qx = (m01 + m10) / s, qy = 0.25 * s, qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s, qx = (m02 + m20) / s, qy = (m12 + m21) / s, qz = 0.25 * s;
    }
    return fromDoubles(qx, qy, qz, qw).normalized();
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::cross(up, f);
    const float rLength = r.magnitude();
    // up is parallel to f or zero, so the cross product gives no right axis to normalise.
    if (rLength < 1e-6f) return fromToRotation(Vector3::forward(), f);
    r /= rLength;
    // f and r are perpendicular unit vectors, so their cross product is already unit length,
    // whatever the tilt or length of up.
    return fromAxes(r, Vector3::cross(f, r), f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::dot(a, b);
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any perpendicular axis.
        Vector3 axis = Vector3::cross(a, Vector3::right());
        // The first cross product vanishes when a itself lies along right; up is then
        // perpendicular to it.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(a, Vector3::up());
        axis = axis.normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::cross(a, b);
    // The parts are sin and 1 + cos of the full angle, which normalising turns into the half-angle
    // values. At 90 degrees both are 1 and become 0.7071. Near 180 both approach zero, hence the
    // separate case above.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::inverse(Quaternion q) {
    const float n = dot(q, q);
    if (n == 0.0f) return identity();
    // Dividing by the squared length makes this a true inverse for quaternions that are not unit
    // length too.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle between them, and its sign is dropped
    // because q and -q are the same rotation. The cap keeps rounding above 1 away from acos.
    const float d = std::min(std::fabs(dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : static_cast<float>(2.0 * std::acos(double(d)) * kRadToDeg);
}

Quaternion Quaternion::lerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Without the flip, blending q with -q would cancel to zero halfway instead of staying put.
    if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    const float s = 1.0f - t;
    return Quaternion{a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t}
        .normalized();
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    double cosTheta = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    if (cosTheta < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Reached by rotations less than about 1.6 degrees apart, where the two blends hardly differ.
    if (cosTheta > 0.9999) return lerpUnclamped(a, b, t);  // sin(theta) too small to divide by
    const double theta = std::acos(std::min(cosTheta, 1.0));
    const double sinTheta = std::sin(theta);
    // For rotations 90 degrees apart theta is 45 degrees, and t = 0.5 gives both weights 0.3827 /
    // 0.7071 = 0.541.
    const double wa = std::sin((1.0 - t) * theta) / sinTheta;
    const double wb = std::sin(t * theta) / sinTheta;
    return fromDoubles(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float total = angle(from, to);
    if (total == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap prevents overshoot, while a
    // negative limit passes through as a negative t, which is why the unclamped slerp is used.
    return slerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / total));
}

Quaternion Quaternion::normalized() const {
    // Squares are taken in double because components around 1e-25 would square to zero in float.
    const double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-30) return identity();
    return fromDoubles(x / n, y / n, z / n, w / n);
}

}  // namespace engine
