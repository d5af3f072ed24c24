/*
 * Computes the second derivative, tight box and rough length of one cubic segment. The box starts
 * from the two end points and grows by the curve's value wherever a coordinate turns inside the
 * segment, found by solving a quadratic for each axis.
 */
#include "engine/bezier/cubic_bezier.h"

#include <algorithm>
#include <cmath>

namespace engine::cubic_bezier {

Vector3 secondDerivative(const Segment& s, float t) {
    const float u = 1.0f - t;
    return (s[2] - s[1] * 2.0f + s[0]) * (6.0f * u) + (s[3] - s[2] * 2.0f + s[1]) * (6.0f * t);
}

namespace {

// Parameters in (0, 1) where one coordinate's derivative vanishes. The derivative of
// p0 (1-t)^3 + 3 p1 (1-t)^2 t + 3 p2 (1-t) t^2 + p3 t^3 is 3 (a t^2 + b t + c) with:
int extremaOfCoordinate(float p0, float p1, float p2, float p3, float out[2]) {
    const double a = -p0 + 3.0 * p1 - 3.0 * p2 + p3;
    const double b = 2.0 * (p0 - 2.0 * p1 + p2);
    const double c = p1 - p0;
    int count = 0;
    auto keep = [&](double t) {
        // The ends are left out because bounds() starts from them. A quadratic has at most two
        // roots, so out cannot overflow.
        if (t > 0.0 && t < 1.0) out[count++] = static_cast<float>(t);
    };
    // The tests below are relative to the largest coefficient, so they act alike on tiny and huge
    // curves. A scale of zero means the coordinate is constant.
    const double scale = std::max({std::abs(a), std::abs(b), std::abs(c)});
    if (scale == 0.0) return 0;
    // Without a real quadratic term, dividing by a would blow up, so the linear equation is
    // solved. Values 0, 1, 1, 0 give a = 0, b = -2, c = 1 and t = 0.5.
    if (std::abs(a) <= 1e-12 * scale) {
        if (std::abs(b) > 1e-12 * scale) keep(-c / b);
        return count;
    }
    const double disc = b * b - 4.0 * a * c;
    // With no real root the coordinate runs one way from end to end.
    if (disc < 0.0) return 0;
    const double root = std::sqrt(disc);
    keep((-b + root) / (2.0 * a));
    keep((-b - root) / (2.0 * a));
    return count;
}

}  // namespace

Bounds bounds(const Segment& s) {
    Vector3 lo{std::min(s[0].x, s[3].x), std::min(s[0].y, s[3].y), std::min(s[0].z, s[3].z)};
    Vector3 hi{std::max(s[0].x, s[3].x), std::max(s[0].y, s[3].y), std::max(s[0].z, s[3].z)};
    float Vector3::*axes[3] = {&Vector3::x, &Vector3::y, &Vector3::z};
    for (auto axis : axes) {
        float ts[2];
        const int n = extremaOfCoordinate(s[0].*axis, s[1].*axis, s[2].*axis, s[3].*axis, ts);
        for (int i = 0; i < n; ++i) {
            const float v = evaluate(s, ts[i]).*axis;
            lo.*axis = std::min(lo.*axis, v);
            hi.*axis = std::max(hi.*axis, v);
        }
    }
    return Bounds::fromMinMax(lo, hi);
}

float estimatedLength(const Segment& s) {
    const float chord = Vector3::distance(s[0], s[3]);
    const float polygon =
        Vector3::distance(s[0], s[1]) + Vector3::distance(s[1], s[2]) + Vector3::distance(s[2], s[3]);
    return 0.5f * (chord + polygon);
}

}  // namespace engine::cubic_bezier
