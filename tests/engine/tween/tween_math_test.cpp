/*
 * Checks the plain functions behind shakes, punches, jumps and paths, and the shortest change
 * between two sets of Euler angles. Each test calls them directly with no engine or tween running,
 * so a failure points at a formula and not at timing. Progress is a share of the whole motion, and
 * the expected values can be worked out by hand.
 */
#include "engine/tween/tween_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/math/printers.h"

namespace engine::tween_math {
namespace {

TEST(TweenMath, ShortestEulerChangeTakesTheShortWayPerAxis) {
    struct Case {
        Vector3 start, end, change;
    } cases[] = {
        {{0, 0, 0}, {90, 0, 0}, {90, 0, 0}},
        {{350, 0, 0}, {10, 0, 0}, {20, 0, 0}},
        {{10, 0, 0}, {350, 0, 0}, {-20, 0, 0}},
        {{0, 0, 0}, {180, 0, 0}, {180, 0, 0}},  // half a turn goes the positive way
        {{0, 0, 0}, {-180, 0, 0}, {180, 0, 0}},
        {{0, 30, 0}, {0, 2160 + 45, 0}, {0, 15, 0}},  // whole turns are dropped
        {{0, 0, 270}, {0, 0, -90}, {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortestEulerChange(c.start, c.end), c.change);
}

TEST(TweenMath, ShakeStartsAndEndsAtZeroWithinItsStrength) {
    ShakeShape s;
    s.strength = {2, 1, 0.5f};
    s.shakes = 10;
    s.seed = 42;
    EXPECT_EQ(shakeOffset(s, 0), Vector3::zero());
    EXPECT_EQ(shakeOffset(s, 1), Vector3::zero());
    float largest = 0;
    // Both ends are left out because they are pinned to zero above. The extra 0.0001 on each limit
    // leaves room for float rounding.
    for (int i = 1; i < 100; ++i) {
        const Vector3 o = shakeOffset(s, i / 100.0f);
        EXPECT_LE(std::fabs(o.x), 2.0001f);
        EXPECT_LE(std::fabs(o.y), 1.0001f);
        EXPECT_LE(std::fabs(o.z), 0.5001f);
        largest = std::max(largest, o.magnitude());
    }
    // An offset stuck near zero would pass each limit above, so some real movement is required
    // too.
    EXPECT_GT(largest, 0.3f);
}

TEST(TweenMath, ShakeIsDeterministicPerSeedAndPlanarWhenAsked) {
    ShakeShape s;
    s.shakes = 5;
    s.seed = 7;
    ShakeShape same = s, other = s;
    other.seed = 8;
    // Sampled inside the motion, because at its zero ends two seeds could not be told apart.
    EXPECT_EQ(shakeOffset(s, 0.3f), shakeOffset(same, 0.3f));
    EXPECT_FALSE(shakeOffset(s, 0.3f) == shakeOffset(other, 0.3f));
    s.planar = true;
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(shakeOffset(s, i / 20.0f).z, 0.0f);
}

TEST(TweenMath, ShakePointsTurnAroundAndFade) {
    ShakeShape s;
    s.shakes = 4;
    s.randomness = 0;  // straight back and forth
    s.seed = 3;
    // The displaced points sit at the leg ends: t = k / 5.
    const Vector3 p1 = shakeOffset(s, 0.2f), p2 = shakeOffset(s, 0.4f), p4 = shakeOffset(s, 0.8f);
    // Four shakes make five legs, and point k fades to 1 - (k - 1) / 4 of the strength: 1, 0.75,
    // and 0.25 for the fourth.
    EXPECT_NEAR(p1.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::dot(p1.normalized(), p2.normalized()), -1.0f, 1e-4f);
    EXPECT_NEAR(p2.magnitude(), 0.75f, 1e-4f);
    EXPECT_NEAR(p4.magnitude(), 0.25f, 1e-4f);
    s.fadeOut = false;
    EXPECT_NEAR(shakeOffset(s, 0.8f).magnitude(), 1.0f, 1e-4f);
    // 0.5 times 10 gives 5. 0.01 times 10 is only 0.1, yet at least one shake remains.
    EXPECT_EQ(shakeCount(0.5f, 10), 5);
    EXPECT_EQ(shakeCount(0.01f, 10), 1);
}

TEST(TweenMath, PunchSwingsTowardThePunchAndSettles) {
    const Vector3 punch{0, 2, 0};
    EXPECT_EQ(punchOffset(punch, 4, 1, 0), Vector3::zero());
    EXPECT_EQ(punchOffset(punch, 4, 1, 1), Vector3::zero());
    // First half-swing peaks at t = 1/8 toward the punch, the second swings back past the start.
    EXPECT_NEAR(punchOffset(punch, 4, 1, 0.125f).y, 2 * (1 - 0.125f), 1e-5f);
    EXPECT_NEAR(punchOffset(punch, 4, 1, 0.375f).y, -2 * (1 - 0.375f), 1e-5f);
    // No elasticity: never past the start.
    EXPECT_EQ(punchOffset(punch, 4, 0, 0.375f).y, 0.0f);
}

TEST(TweenMath, JumpHopsOnTheWay) {
    const Vector3 from{0, 0, 0}, to{4, 2, 0};
    EXPECT_EQ(jumpPoint(from, to, 1, 2, 0), from);
    EXPECT_EQ(jumpPoint(from, to, 1, 2, 1), to);
    // The hop is added to the straight line: at 0.25 the line is at (1, 0.5), and the first hop
    // adds its full height of 1.
    EXPECT_EQ(jumpPoint(from, to, 1, 2, 0.25f), Vector3(1, 0.5f + 1, 0));  // top of the first hop
    EXPECT_EQ(jumpPoint(from, to, 1, 2, 0.5f), Vector3(2, 1, 0));          // between hops
    EXPECT_EQ(jumpPoint(from, to, 3, 1, 0.5f), Vector3(2, 1 + 3, 0));
}

TEST(TweenMath, PathMovesAtConstantSpeed) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    std::vector<float> lengths(points.size());
    pathLengths(points.data(), int(points.size()), lengths.data());
    EXPECT_EQ(lengths, (std::vector<float>{0, 1, 4}));
    // t is a share of the length, not of the points: 0.5 of 4 units is 2, one past the corner.
    // Past 1 the end holds.
    struct Case {
        float t;
        Vector3 at;
    } cases[] = {{0, {0, 0, 0}},    {0.125f, {0.5f, 0, 0}}, {0.25f, {1, 0, 0}},
                 {0.5f, {1, 1, 0}}, {1, {1, 3, 0}},         {1.5f, {1, 3, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(pathPoint(points.data(), lengths.data(), 3, c.t), c.at) << c.t;
    // A single point has no length to travel, so the path stays on it.
    EXPECT_EQ(pathPoint(points.data(), lengths.data(), 1, 0.5f), points[0]);
}

}  // namespace
}  // namespace engine::tween_math
