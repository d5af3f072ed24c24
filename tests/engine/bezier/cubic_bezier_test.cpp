/*
 * Checks the free functions on a single cubic segment against slow numeric references: finite
 * differences for the derivatives, dense sampling for the bounds and summed chords for the length.
 * Most tests run over one shared table of segments, which includes degenerate shapes where a
 * division by a length or a derivative could go wrong.
 */
#include "engine/bezier/cubic_bezier.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using cubic_bezier::Segment;

// The order matters: the bounds test picks the arch by its index 1.
const Segment kSegments[] = {
    {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{2, 0, 0}, Vector3{3, 0, 0}},     // straight
    {Vector3{0, 0, 0}, Vector3{0, 2, 0}, Vector3{3, 2, 0}, Vector3{3, 0, 0}},     // arch bulging up
    {Vector3{0, 0, 0}, Vector3{4, 3, -2}, Vector3{-1, 3, 5}, Vector3{2, -1, 1}},  // S-shape in 3D
    {Vector3{1, 1, 1}, Vector3{1, 1, 1}, Vector3{1, 1, 1}, Vector3{1, 1, 1}},     // a single point
    {Vector3{0, 0, 0}, Vector3{0, 0, 0}, Vector3{2, 0, 2}, Vector3{2, 0, 2}},     // controls on anchors
};

TEST(CubicBezier, PassesThroughItsAnchors) {
    for (const Segment& s : kSegments) {
        EXPECT_EQ(cubic_bezier::evaluate(s, 0.0f), s[0]);
        EXPECT_EQ(cubic_bezier::evaluate(s, 1.0f), s[3]);
    }
}

TEST(CubicBezier, DerivativesMatchFiniteDifferences) {
    // The step is a compromise: a larger one blurs the curve, a smaller one loses the difference
    // in float rounding. The chosen t values keep t - h and t + h inside 0 to 1.
    const float h = 1e-3f;
    for (const Segment& s : kSegments) {
        for (float t : {0.1f, 0.35f, 0.5f, 0.9f}) {
            const Vector3 numeric =
                (cubic_bezier::evaluate(s, t + h) - cubic_bezier::evaluate(s, t - h)) / (2 * h);
            const Vector3 numericSecond =
                (cubic_bezier::derivative(s, t + h) - cubic_bezier::derivative(s, t - h)) / (2 * h);
            EXPECT_LT(Vector3::distance(numeric, cubic_bezier::derivative(s, t)), 1e-2f) << "t=" << t;
            EXPECT_LT(Vector3::distance(numericSecond, cubic_bezier::secondDerivative(s, t)), 1e-2f)
                << "t=" << t;
        }
    }
}

// For the arch, y is 6t(1 - t), which peaks at t = 0.5 with 1.5. A box around the controls would
// reach 2, so the bounds have to use the curve's own extremes.
TEST(CubicBezier, BoundsHugTheCurveNotTheControlPolygon) {
    for (const Segment& s : kSegments) {
        const Bounds b = cubic_bezier::bounds(s);
        Vector3 lo = s[0], hi = s[0];
        // The 2001 samples include both anchors, where a curve without an inner extreme has its
        // limits.
        for (int i = 0; i <= 2000; ++i) {
            const Vector3 p = cubic_bezier::evaluate(s, static_cast<float>(i) / 2000.0f);
            lo = Vector3::min(lo, p);
            hi = Vector3::max(hi, p);
        }
        EXPECT_LT(Vector3::distance(b.min(), lo), 1e-4f);
        EXPECT_LT(Vector3::distance(b.max(), hi), 1e-4f);
    }
    // The arch reaches 1.5 high although its controls are at 2.
    EXPECT_NEAR(cubic_bezier::bounds(kSegments[1]).max().y, 1.5f, 1e-5f);
}

TEST(CubicBezier, EstimatedLengthIsNearTheArcLength) {
    for (const Segment& s : kSegments) {
        // Summed in double, since adding thousands of tiny steps in float would pile up rounding
        // error.
        double arc = 0;
        for (int i = 0; i < 4000; ++i) {
            arc += Vector3::distance(cubic_bezier::evaluate(s, i / 4000.0f),
                                     cubic_bezier::evaluate(s, (i + 1) / 4000.0f));
        }
        // Only sampling density rests on it: within half the true length either way, and 0 for a point.
        if (arc < 1e-3) {
            EXPECT_EQ(cubic_bezier::estimatedLength(s), 0.0f);
        } else {
            EXPECT_NEAR(cubic_bezier::estimatedLength(s), arc, 0.5 * arc);
        }
    }
}

}  // namespace
}  // namespace engine
