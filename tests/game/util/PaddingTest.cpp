/*
 * Checks approximate equality, comparison through pointers that may be null, and the text form of
 * a padding.
 */
#include "game/util/Padding.h"

#include <gtest/gtest.h>

namespace {

TEST(PaddingTest, EqualityIsApproximateAndHandlesAbsentOnes) {
    // 1.0000001f is a different float from 1, so an exact comparison would fail here.
    EXPECT_TRUE(Padding(1) == Padding(1.0000001f));
    EXPECT_FALSE(Padding(1) == Padding(1.001f));
    EXPECT_FALSE(Padding(1, 2, 3, 4) == Padding(1, 2, 3, 5));
    const Padding one(1);
    EXPECT_FALSE(Padding::equals(&one, nullptr));
    EXPECT_FALSE(Padding::equals(nullptr, &one));
    // Two absent paddings are equal; one absent is not.
    EXPECT_TRUE(Padding::equals(nullptr, nullptr));
    EXPECT_TRUE(Padding::equals(&one, &one));
    EXPECT_TRUE(Padding::kZero == Padding());
}

TEST(PaddingTest, StringFormUsesInvariantFloats) {
    EXPECT_EQ(Padding(1.5f, 0, -2, 0.25f).toString(), "[1.5,0,-2,0.25]");
}

}  // namespace
