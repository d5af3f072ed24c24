/*
 * Fixes the rotation conventions: degrees, a left-handed sense of turn, and Euler angles applied
 * z, then x, then y. Conversions to and from Euler angles, axis and angle, and look directions are
 * checked by round trip or by the vectors they turn. The interpolation tests use turns about one
 * axis, so the expected result is plain arithmetic on the angle. Quaternion comparisons are by
 * rotation with a small tolerance, so the checks do not depend on the sign of the four components.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

// Euler angles equal up to the 360 wrap.
void expectAnglesNear(Vector3 actual, Vector3 expected, float tolerance) {
    // deltaAngle takes the short way round, so 359.9999 and 0 count as 0.0001 apart rather than
    // almost a full turn.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(std::fabs(mathf::deltaAngle(actual[i], expected[i])), 0.0f, tolerance)
            << "axis " << i << ": " << actual[i] << " vs " << expected[i];
}

// These signs match the left-handed axes, where right x up = forward.
TEST(Quaternion, PositiveTurnAboutUpSwingsForwardTowardRight) {
    EXPECT_EQ(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::angleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down());  // pitch down
    EXPECT_EQ(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Applied z, x, y: up -> left (z), stays left (x), -> forward (y). Any other order differs.
    EXPECT_EQ(Quaternion::euler(0, 90, 90) * Vector3::up(), Vector3::forward());
    // forward -> down (x), stays down (y); y first would give right.
    EXPECT_EQ(Quaternion::euler(90, 90, 0) * Vector3::forward(), Vector3::down());

    const Vector3 angles[] = {{10, 20, 30}, {-45, 120, 200}, {80, -170, 15}, {300, 45, 270}};
    for (const Vector3 e : angles) {
        // In a product the rightmost factor acts first, so z is written last and y first.
        const Quaternion composed =
            Quaternion::euler(0, e.y, 0) * Quaternion::euler(e.x, 0, 0) * Quaternion::euler(0, 0, e.z);
        EXPECT_EQ(Quaternion::euler(e), composed);
        const Vector3 p{0.3f, -0.5f, 0.8f};
        // Turning the point step by step checks that operator* on quaternions agrees with applying
        // them one after another.
        EXPECT_EQ(Quaternion::euler(e) * p,
                  Quaternion::euler(0, e.y, 0) *
                      (Quaternion::euler(e.x, 0, 0) * (Quaternion::euler(0, 0, e.z) * p)));
    }
}

TEST(Quaternion, EulerAnglesRoundTripInto0To360) {
    const struct {
        Vector3 in, out;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{45, 370, 720}, {45, 10, 0}},
        {{89, 179, -179}, {89, 179, 181}},
        {{271, 5, 359}, {271, 5, 359}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-0.0001f, 0, 0}, {359.9999f, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // 360 itself is excluded. Adding 360 to a tiny negative angle such as -1e-6 rounds to
            // exactly 360 in float, so a simple wrap is not enough.
            EXPECT_LT(e[i], 360.0f);
        }
        expectAnglesNear(e, c.out, 2e-3f);
    }
    // x beyond +-90 reads back as the equivalent rotation with x in the other half.
    const Quaternion flipped = Quaternion::euler(120, 0, 0);
    // The rotation must survive even though the angles do not: 120 reads back as 180 - 120 = 60,
    // with y and z each half a turn round.
    EXPECT_EQ(Quaternion::euler(flipped.eulerAngles()), flipped);
    expectAnglesNear(flipped.eulerAngles(), {60, 180, 180}, 2e-3f);
}

// With x at +-90, y and z turn about the same vertical axis and cannot be told apart. (90, 30, 40)
// is the same rotation as (90, 350, 0), since only y - z = -10 counts there. The test therefore
// compares rotations, not angles.
TEST(Quaternion, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    const Vector3 cases[] = {{90, 30, 40}, {270, 10, 80}, {-90, 200, 0}, {89.99f, 45, 45}};
    for (const Vector3 in : cases) {
        const Quaternion q = Quaternion::euler(in);
        const Vector3 e = q.eulerAngles();
        EXPECT_EQ(Quaternion::euler(e), q) << in.x << ", " << in.y << ", " << in.z;
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(e[i], 360.0f);
    }
}

TEST(Quaternion, AngleAxisRoundTrips) {
    const struct {
        float degrees;
        Vector3 axis;
    } cases[] = {{90, {0, 1, 0}}, {30, {1, 1, 0}}, {179, {0, 0, -1}}, {250, {0.2f, 0.3f, 0.9f}}};
    for (const auto& c : cases) {
        float degrees = 0;
        Vector3 axis;
        // The axis is handed over three times too long or more, so angleAxis must normalise it.
        // 250 degrees has to come back as 250, not as 110 about the opposite axis.
        Quaternion::angleAxis(c.degrees, c.axis * 3.0f).toAngleAxis(degrees, axis);
        EXPECT_NEAR(degrees, c.degrees, 1e-3f);
        EXPECT_EQ(axis, c.axis.normalized());
    }
    // Starting from -1 shows that the output is written for identity too. A zero turn has no axis
    // of its own, so right is the agreed answer.
    float degrees = -1;
    Vector3 axis;
    Quaternion::identity().toAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
    // A zero axis cannot be normalised and means no rotation.
    EXPECT_EQ(Quaternion::angleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUpright) {
    EXPECT_EQ(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity());
    EXPECT_EQ(Quaternion::lookRotation(Vector3::right()), Quaternion::euler(0, 90, 0));
    // A half turn about right would also face back, but would leave up pointing down.
    EXPECT_EQ(Quaternion::lookRotation(Vector3::back()) * Vector3::up(), Vector3::up());

    // The third direction is almost straight down, where the up hint says little about roll and
    // errors grow.
    const Vector3 directions[] = {{1, 2, 3}, {-4, 0.5f, -1}, {0, -1, 0.01f}, {5, 0, 0}};
    for (const Vector3 d : directions) {
        const Quaternion q = Quaternion::lookRotation(d);
        EXPECT_EQ(q * Vector3::forward(), d.normalized());
        const Vector3 up = q * Vector3::up();
        EXPECT_NEAR(Vector3::dot(up, d.normalized()), 0.0f, 1e-5f);
        EXPECT_GE(up.y, 0.0f);                               // never upside down
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);  // no roll
    }
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
    // Forward parallel to up: still faces the direction, no NaN.
    const Quaternion q = Quaternion::lookRotation(Vector3::up());
    // Only the facing is checked, because roll about a vertical direction is left open.
    EXPECT_EQ(q * Vector3::forward(), Vector3::up());
    EXPECT_EQ(Quaternion::lookRotation(Vector3::down() * 2.0f) * Vector3::forward(), Vector3::down());
}

TEST(Quaternion, FromToRotationTakesFromOntoTo) {
    // Opposite pairs have a zero cross product, so the turn axis must come from elsewhere. The
    // other cases mix lengths, which must not influence the rotation.
    const struct {
        Vector3 from, to;
    } cases[] = {
        {Vector3::forward(), Vector3::right()},
        {{1, 2, 3}, {-3, 1, 0.5f}},
        {Vector3::up(), Vector3::down()},
        {Vector3::right(), Vector3::left() * 4.0f},
        {{0, 0, 1}, {0, 0, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quaternion::fromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized());
    // A zero vector has no direction to turn from, so the result is identity.
    EXPECT_EQ(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, InverseUndoesARotation) {
    const Quaternion q = Quaternion::euler(30, 60, 90);
    EXPECT_EQ(q * Quaternion::inverse(q), Quaternion::identity());
    const Vector3 p{1, 2, 3};
    // q * p is bracketed so that the point is really turned and turned back, not multiplied by an
    // already combined quaternion.
    EXPECT_EQ(Quaternion::inverse(q) * (q * p), p);
}

TEST(Quaternion, EqualityIsByRotationWithinAboutASixthOfADegree) {
    const Quaternion q = Quaternion::euler(10, 20, 30);
    // Negating all four components gives a dot product of -1, so equality has to disregard its
    // sign.
    EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));  // same rotation
    // The dot product of unit quaternions is the cosine of half the angle between them: about 1 -
    // 3.8e-7 at 0.1 degrees and 1 - 3.4e-6 at 0.3. The equality limit lies between the two.
    EXPECT_EQ(q, q * Quaternion::angleAxis(0.1f, Vector3::up()));
    EXPECT_NE(q, q * Quaternion::angleAxis(0.3f, Vector3::up()));
    // angle() reports exactly 0 inside the equality tolerance instead of a noisy small value.
    EXPECT_EQ(Quaternion::angle(q, q * Quaternion::angleAxis(0.1f, Vector3::up())), 0.0f);
    EXPECT_NEAR(Quaternion::angle(q, q * Quaternion::angleAxis(40, Vector3::right())), 40.0f, 1e-2f);
}

TEST(Quaternion, SlerpHitsItsEndpointsAndTheMiddle) {
    const Quaternion a = Quaternion::euler(0, 10, 0);
    const Quaternion b = Quaternion::euler(0, 130, 0);
    EXPECT_EQ(Quaternion::slerp(a, b, 0), a);
    EXPECT_EQ(Quaternion::slerp(a, b, 1), b);
    // The arc from 10 to 130 is 120 degrees, so t = 0.5 gives 10 + 60 = 70 and t = 0.25 gives 10 +
    // 30 = 40.
    EXPECT_EQ(Quaternion::slerp(a, b, 0.5f), Quaternion::euler(0, 70, 0));
    EXPECT_EQ(Quaternion::slerp(a, b, 0.25f), Quaternion::euler(0, 40, 0));  // constant speed
    EXPECT_EQ(Quaternion::slerp(a, b, 3), b);
    // Unclamped t continues along the same arc: 10 + 1.5 * 120 = 190.
    EXPECT_EQ(Quaternion::slerpUnclamped(a, b, 1.5f), Quaternion::euler(0, 190, 0));
    // Takes the shorter arc even when handed the far sign of b.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_EQ(Quaternion::slerp(a, negB, 0.5f), Quaternion::euler(0, 70, 0));
    // Nearly equal inputs take the linear path without dividing by a vanishing sine.
    const Quaternion c = a * Quaternion::angleAxis(0.001f, Vector3::up());
    EXPECT_EQ(Quaternion::slerp(a, c, 0.5f), a);
}

TEST(Quaternion, LerpIsNormalisedAndClamped) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::euler(0, 90, 0);
    const Quaternion mid = Quaternion::lerp(a, b, 0.5f);
    // A plain average of a and b would have squared length (1 + cos 45) / 2, about 0.854, so this
    // fails if the result is not normalised.
    EXPECT_NEAR(Quaternion::dot(mid, mid), 1.0f, 1e-6f);
    EXPECT_EQ(mid, Quaternion::euler(0, 45, 0));  // symmetric, so exact half way
    EXPECT_EQ(Quaternion::lerp(a, b, 2), b);
    // The unclamped form must carry on beyond b instead of stopping there.
    EXPECT_NE(Quaternion::lerpUnclamped(a, b, 2), b);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheLimit) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::euler(0, 100, 0);
    EXPECT_EQ(Quaternion::rotateTowards(from, to, 30), Quaternion::euler(0, 30, 0));
    EXPECT_EQ(Quaternion::rotateTowards(from, to, 1000), to);
    // The angle left is zero here, so a step fraction of limit over angle would divide by zero.
    EXPECT_EQ(Quaternion::rotateTowards(to, to, 5), to);
}

TEST(Quaternion, NormalizedHandlesZero) {
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).normalized(), Quaternion::identity());
    // Dividing by the length, the square root of 8, gives 0.7071 in y and w, which is a quarter
    // turn about up.
    const Quaternion n = Quaternion{0, 2, 0, 2}.normalized();
    EXPECT_NEAR(Quaternion::dot(n, n), 1.0f, 1e-6f);
    EXPECT_EQ(n, Quaternion::euler(0, 90, 0));
}

}  // namespace
}  // namespace engine
