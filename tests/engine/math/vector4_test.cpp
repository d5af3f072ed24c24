/*
 * Exercises the four-component float vector: how w is filled when widening from three components,
 * how far apart two values may be and still compare equal, and the usual vector operations.
 */
#include "engine/math/vector4.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

TEST(Vector4, WidensVector3WithChosenW) {
    const Vector4 direction = Vector3{1, 2, 3};
    EXPECT_EQ(direction, Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector4(Vector3{1, 2, 3}, 1.0f), Vector4(1, 2, 3, 1));
    EXPECT_EQ(Vector4(1, 2, 3, 4).xyz(), Vector3(1, 2, 3));
}

TEST(Vector4, ThresholdsMatchTheOtherVectors) {
    // The equality cutoff lies between these two differences: 9e-6 in one component still counts
    // as equal, 1.2e-5 does not.
    EXPECT_EQ(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1.0f + 9e-6f));
    EXPECT_NE(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1.0f + 1.2e-5f));
    // At length 1e-5 the result is the zero vector instead of a division by a tiny length; at 2e-5
    // it is a unit vector.
    EXPECT_EQ(Vector4(0, 0, 0, 1e-5f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 2e-5f).normalized(), Vector4(0, 0, 0, 1));
}

TEST(Vector4, Operations) {
    const Vector4 a{1, 2, 3, 4}, b{4, 3, 2, 1};
    EXPECT_EQ(Vector4::dot(a, b), 20.0f);
    EXPECT_EQ(a + b, Vector4(5, 5, 5, 5));
    EXPECT_EQ(Vector4::lerp(a, b, 0.5f), Vector4(2.5f, 2.5f, 2.5f, 2.5f));
    EXPECT_EQ(Vector4::scale(a, b), Vector4(4, 6, 6, 4));
    // The dot product is 4 * 2 = 8; divided by the squared length 4 it gives 2, and 2 * (0, 0, 0,
    // 2) has w = 4.
    EXPECT_EQ(Vector4::project(a, {0, 0, 0, 2}), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector4::moveTowards(Vector4::zero(), {0, 0, 0, 10}, 4.0f), Vector4(0, 0, 0, 4));
    EXPECT_EQ(a[3], 4.0f);
    EXPECT_THROW((void)a[4], std::out_of_range);
}

}  // namespace
}  // namespace engine
