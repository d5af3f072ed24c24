/*
 * Checks that the conversions between directions, grid steps, world axes and rotations agree, and
 * what comes back for input outside the four directions.
 */
#include "game/grid/paths/RoadGridUtils.h"

#include <gtest/gtest.h>

namespace {

using Common::Direction;
using RoadSort::RoadGridUtils;

TEST(RoadGridUtilsTest, DirectionsNormalsAndRotationsAgree) {
    struct Case {
        Direction direction;
        IntVec2 step;
        engine::Vector3 axis;
    };
    for (const Case& c :
         {Case{Direction::Right, {1, 0}, {1, 0, 0}}, Case{Direction::Left, {-1, 0}, {-1, 0, 0}},
          Case{Direction::Up, {0, 1}, {0, 0, 1}}, Case{Direction::Down, {0, -1}, {0, 0, -1}}}) {
        EXPECT_EQ(RoadGridUtils::toNormalInt(c.direction), c.step);
        EXPECT_EQ(RoadGridUtils::toNormal(c.direction), c.axis);
        EXPECT_EQ(RoadGridUtils::getDirectionFromNormal(c.step), c.direction);
        // Rotations are measured from +z, so turning the forward vector must give the direction's
        // own axis.
        EXPECT_EQ(RoadGridUtils::getDirectionRotationXZ(c.direction) * engine::Vector3::forward(), c.axis);
    }
    const auto invalid = static_cast<Direction>(7);
    EXPECT_EQ(RoadGridUtils::toNormalInt(invalid), IntVec2::zero);
    EXPECT_EQ(RoadGridUtils::toNormal(invalid), engine::Vector3::zero());
}

TEST(RoadGridUtilsTest, NormalsTruncateTowardZeroAndOtherStepsReadAsUp) {
    // 0.9 becomes 0 and -1.7 becomes -1; y is dropped, and z supplies the second grid component.
    EXPECT_EQ(RoadGridUtils::toNormalIntVec2({0.9f, 5.0f, -1.7f}), IntVec2(0, -1));
    // (2, 0) points right but is not a unit step, so it gets the fallback.
    EXPECT_EQ(RoadGridUtils::getDirectionFromNormal({2, 0}), Direction::Up);
    EXPECT_EQ(RoadGridUtils::getDirectionFromNormal({0, 0}), Direction::Up);
}

}  // namespace
