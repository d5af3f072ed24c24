/*
 * Tests a two-dimensional integer vector used for grid cells: text, hash, arithmetic, conversions
 * to engine vectors, quarter turns and the choice of one of four directions. In the horizontal
 * plane its y stands for the world's z, which the conversion and direction tests rely on.
 */
#include "game/util/IntVec2.h"

#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

namespace {

using engine::Vector3;

TEST(IntVec2Test, StringFormHasNoSpaces) {
    EXPECT_EQ(IntVec2(3, -4).toString(), "[3,-4]");
    EXPECT_EQ(IntVec2::zero.toString(), "[0,0]");
}

TEST(IntVec2Test, HashIsTheStoredFormula) {
    struct Case {
        IntVec2 v;
        int32_t hash;
    };
    // The hash is y - x * 1521134295 + 1809320515, modulo 2^32. The larger cases compute it in
    // unsigned arithmetic, where wrapping is well defined.
    const Case cases[] = {
        {{0, 0}, 1809320515},
        {{0, 1}, 1809320516},
        {{1, 0}, 288186220},  // 1809320515 - 1521134295
        {{2, 3}, int32_t(uint32_t(3) - 2u * 1521134295u + 1809320515u)},
        {{INT_MIN, INT_MAX}, int32_t(uint32_t(INT_MAX) - uint32_t(INT_MIN) * 1521134295u + 1809320515u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.toString());
        EXPECT_EQ(c.v.hashCode(), c.hash);
        // Going through uint32_t keeps a negative hash from being sign-extended when size_t is
        // wider.
        EXPECT_EQ(std::hash<IntVec2>()(c.v), size_t(uint32_t(c.hash)));
    }
    std::unordered_set<IntVec2> cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
}

TEST(IntVec2Test, ArithmeticAndScaling) {
    EXPECT_EQ(IntVec2(1, 2) + IntVec2(3, -5), IntVec2(4, -3));
    EXPECT_EQ(IntVec2(1, 2) - IntVec2(3, -5), IntVec2(-2, 7));
    EXPECT_EQ(-IntVec2(1, -2), IntVec2(-1, 2));
    EXPECT_EQ(IntVec2(3, 4) * 0.5f, IntVec2(1, 2));
    EXPECT_EQ(IntVec2(-3, 4) * 0.5f, IntVec2(-1, 2));                     // toward zero, not down
    EXPECT_EQ(IntVec2(INT_MAX, 0) + IntVec2(1, 0), IntVec2(INT_MIN, 0));  // wraps
    EXPECT_NE(IntVec2(1, 2), IntVec2(2, 1));
}

TEST(IntVec2Test, ConversionsPlaceTheCellInTheHorizontalPlane) {
    const IntVec2 v(2, 5);
    EXPECT_EQ(v.toV3xz(), Vector3(2, 0, 5));
    EXPECT_EQ(v.toV3xy(), Vector3(2, 5, 0));
    EXPECT_EQ(v.toV3zy(), Vector3(0, 5, 2));
    EXPECT_EQ(v.toV2(), engine::Vector2(2, 5));
    EXPECT_EQ(v.toVector2Int(), engine::Vector2Int(2, 5));
    // Takes x and z, ignores the height of 7 and cuts towards zero, so -1.9 becomes -1 and not -2.
    EXPECT_EQ(IntVec2::create(Vector3(2.9f, 7.0f, -1.9f)), IntVec2(2, -1));
}

TEST(IntVec2Test, RotationsAreQuarterTurns) {
    EXPECT_EQ(IntVec2::up.getRotatedClockwise(), IntVec2::right);
    EXPECT_EQ(IntVec2::right.getRotatedClockwise(), IntVec2::down);
    EXPECT_EQ(IntVec2::up.getLeft(), IntVec2::left);
    const IntVec2 start(3, -7);
    IntVec2 v = start;
    // A clockwise turn maps (x, y) to (y, -x): (3, -7), (-7, -3), (-3, 7), (7, 3) and back to (3,
    // -7).
    for (int k = 0; k < 4; ++k)
        v = v.getRotatedClockwise();
    EXPECT_EQ(v, start);
    EXPECT_EQ(start.getRotatedClockwise().getLeft(), start);
}

TEST(IntVec2Test, YawOfDirections) {
    struct Case {
        IntVec2 v;
        float yaw;
    };
    // Yaw is in degrees, clockwise from up. The diagonal (1, 1) gives 90, so x is decided on
    // before y, and the zero vector gives 0.
    const Case cases[] = {{IntVec2::left, -90}, {IntVec2::right, 90}, {IntVec2::up, 0},
                          {IntVec2::down, 180}, {IntVec2::zero, 0},   {{1, 1}, 90}};
    for (const Case& c : cases)
        EXPECT_EQ(c.v.getRotation(), c.yaw) << c.v.toString();
}

TEST(IntVec2Test, DirectionOfAStep) {
    struct Case {
        IntVec2 delta, direction;
    };
    // An x of 1 or -1 decides whatever y is, as in (1, 5). With x = 0, y must be 1 or -1; the
    // longer steps (0, 2) and (2, 0) have no direction.
    const Case cases[] = {{{1, 5}, IntVec2::right}, {{-1, -3}, IntVec2::left}, {{0, 1}, IntVec2::up},
                          {{0, -1}, IntVec2::down}, {{0, 2}, IntVec2::zero},   {{2, 0}, IntVec2::zero},
                          {{0, 0}, IntVec2::zero}};
    for (const Case& c : cases)
        EXPECT_EQ(IntVec2::getDirection(c.delta), c.direction) << c.delta.toString();
}

TEST(IntVec2Test, ClosestDirectionOfAWorldVector) {
    struct Case {
        Vector3 v;
        IntVec2 direction;
    };
    // The height is ignored and the larger of x and z in size decides. A tie as in (1, 0, 1) goes
    // to the z axis, while 1.01 against 1 is enough for right. Without a horizontal part the
    // result is up.
    const Case cases[] = {
        {{0, 1, 0}, IntVec2::up},        {{0, 0, 0}, IntVec2::up},           {{1, 0, 1}, IntVec2::up},
        {{1.01f, 0, 1}, IntVec2::right}, {{-0.2f, 0, -0.1f}, IntVec2::left}, {{0.1f, 3, -2}, IntVec2::down},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntVec2::getClosestDirectionFromVector3(c.v), c.direction)
            << c.v.x << "," << c.v.y << "," << c.v.z;
    // The snapped direction comes back as a world vector: left is (-1, 0, 0), and a purely
    // vertical input ends as up, which is (0, 0, 1).
    EXPECT_EQ(IntVec2::snapForwardToGridDirection({-3, 9, 0}), Vector3(-1, 0, 0));
    EXPECT_EQ(IntVec2::snapForwardToGridDirection({0, -1, 0}), Vector3(0, 0, 1));
}

}  // namespace
