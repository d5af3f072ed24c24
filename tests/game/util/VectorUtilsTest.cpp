/*
 * Checks the vector helpers with plain values and no engine. Exact comparison works because the
 * inputs give results that a float holds exactly.
 */
#include "game/util/VectorUtils.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;

TEST(VectorUtilsTest, SnapToStraightLine) {
    struct Case {
        Vector2 vector;
        Vector3 delta;
        Vector2 expected;
    };
    // The delta says which axes moved: if one is zero, that component is dropped. If both moved,
    // the larger by magnitude stays, so (-4, 1) becomes (-4, 0) although -4 is less than 1.
    const Case cases[] = {
        {{3, -5}, {0, 1, 0}, {0, -5}},  // no horizontal movement
        {{3, -5}, {1, 0, 0}, {3, 0}},   // no vertical movement
        {{3, -5}, {1, 1, 0}, {0, -5}},  // the larger component
        {{3, 3}, {1, 1, 0}, {0, 3}},    // y wins ties
        {{-4, 1}, {1, 1, 0}, {-4, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VectorUtils::snapToStraightLine(c.vector, c.delta), c.expected)
            << c.vector.x << "," << c.vector.y;
}

TEST(VectorUtilsTest, ComponentwiseOperations) {
    EXPECT_EQ(VectorUtils::divideBy({2, 6, -9}, {2, 3, 3}), Vector3(1, 2, -3));
    EXPECT_EQ(VectorUtils::multiply({2, 6, -9}, {2, 0.5f, 1}), Vector3(4, 3, -9));
    // Each zero component becomes 1 and each other one 0, whatever its sign or size: even 0.001
    // counts as a direction.
    EXPECT_EQ(VectorUtils::getInvertedDirection({0, 1, 0}), Vector3(1, 0, 1));
    EXPECT_EQ(VectorUtils::getInvertedDirection({0.001f, 0, -2}), Vector3(0, 1, 0));
}

TEST(VectorUtilsTest, Axes) {
    const Vector3 v(4, 5, 6);
    struct Case {
        Axis axis;
        Vector3 unit;
        float value;
    };
    // The last row casts a number that names no axis, for which both functions must fall back to
    // zero.
    const Case cases[] = {{Axis::X, {1, 0, 0}, 4},
                          {Axis::Y, {0, 1, 0}, 5},
                          {Axis::Z, {0, 0, 1}, 6},
                          {static_cast<Axis>(7), {0, 0, 0}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(VectorUtils::getVectorForAxis(c.axis), c.unit) << int(c.axis);
        EXPECT_EQ(VectorUtils::getValueForAxis(v, c.axis), c.value) << int(c.axis);
    }
}

}  // namespace
