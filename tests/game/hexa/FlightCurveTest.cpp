/*
 * Checks the parabola sampler by its geometry: where the curve starts, peaks and ends, which way
 * it bulges, and that a vertical flight stays on its line.
 */
#include "game/hexa/FlightCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(FlightCurveTest, PointsAtOneHeightPeakHeightAboveTheirMidpoint) {
    const Vector3 start{0, 1, 0}, end{4, 1, 2};
    // The midpoint of the line is (2, 1, 1), so a height of 2.5 puts the peak at y = 3.5.
    expectNear(Hexa::sampleParabola(start, end, 2.5f, 0.5f), Vector3{2, 3.5f, 1});
    expectNear(Hexa::sampleParabola(start, end, 2.5f, 0), start);
    expectNear(Hexa::sampleParabola(start, end, 2.5f, 1), end);
    // Symmetric about the middle.
    const Vector3 quarter = Hexa::sampleParabola(start, end, 2.5f, 0.25f);
    const Vector3 threeQuarters = Hexa::sampleParabola(start, end, 2.5f, 0.75f);
    EXPECT_NEAR(quarter.y, threeQuarters.y, 1e-5f);
    // The profile is a sine: at a quarter of the way y is 1 + 2.5 * 0.7071 = 2.768, where a true
    // parabola would give 2.875.
    EXPECT_NEAR(quarter.y, 1 + 2.5f * std::sin(3.14159265f / 4), 1e-4f);
}

// Between different heights the bulge is square to the line, upward, and `height` long at t = 0.5,
// whether the flight climbs or falls.
TEST(FlightCurveTest, BetweenHeightsTheBulgeIsSquareToTheLineAndUpward) {
    struct Case {
        Vector3 start, end;
    };
    for (const Case& c :
         {Case{{0, 0, 0}, {3, 2, 0}}, Case{{0, 2, 0}, {0, 0, 3}}, Case{{1, 0.5f, 1}, {-2, 3, 4}}}) {
        const Vector3 mid = (c.start + c.end) * 0.5f;
        const Vector3 bulge = Hexa::sampleParabola(c.start, c.end, 2, 0.5f) - mid;
        EXPECT_NEAR(bulge.magnitude(), 2, 1e-4f);
        EXPECT_GT(bulge.y, 0);
        EXPECT_NEAR(Vector3::dot(bulge, c.end - c.start), 0, 1e-4f);
    }
}

TEST(FlightCurveTest, AStraightDropHasNoBulge) {
    // A vertical line has no single upward direction square to it, so the height of 2 has no
    // effect and the sample is the plain midpoint.
    expectNear(Hexa::sampleParabola({0, 3, 0}, {0, 0, 0}, 2, 0.5f), Vector3{0, 1.5f, 0});
}

}  // namespace
