/*
 * Checks per-axis flags as vector masks: strip keeps the flagged axes, stripWhenPositive zeroes
 * them, and the in-place forms must agree with the ones that return a vector.
 */
#include "game/util/FlagsVector3.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

TEST(FlagsVector3Test, MasksKeepOrZeroTheFlaggedAxes) {
    const FlagsVector3 xz(true, false, true);
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(xz.toVector(), Vector3(1, 0, 1));
    EXPECT_EQ(xz.strip(v), Vector3(1, 0, 3));
    EXPECT_EQ(xz.stripWhenPositive(v), Vector3(0, 2, 0));
    Vector3 inPlace = v;
    xz.stripInPlace(inPlace);
    EXPECT_EQ(inPlace, Vector3(1, 0, 3));
    inPlace = v;
    xz.stripWhenPositiveInPlace(inPlace);
    EXPECT_EQ(inPlace, Vector3(0, 2, 0));
    EXPECT_TRUE(xz.isAnyEnabled());
    EXPECT_FALSE(FlagsVector3().isAnyEnabled());
}

}  // namespace
