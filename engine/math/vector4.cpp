/*
 * Indexing, length, stepping and projection for the 4D float vector. w is treated like the other
 * three components throughout, so it adds to the length and is scaled by normalized; nothing here
 * divides by w.
 */
#include "engine/math/vector4.h"

#include <stdexcept>

namespace engine {

float Vector4::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Vector4 index");
    }
}

float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Vector4 index");
    }
}

float Vector4::magnitude() const {
    // Squared in double so that large components do not overflow on the way.
    return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w));
}

Vector4 Vector4::normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

Vector4 Vector4::moveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // Returning target itself lands on it exactly and avoids dividing by zero; a negative step
    // goes on to move away.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector4 Vector4::project(Vector4 v, Vector4 onNormal) {
    const float sqr = dot(onNormal, onNormal);
    // Keeps a zero onNormal from dividing by zero.
    if (sqr < mathf::Epsilon) return zero();
    return onNormal * (dot(v, onNormal) / sqr);
}

}  // namespace engine
