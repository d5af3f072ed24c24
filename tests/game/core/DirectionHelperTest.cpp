/*
 * Checks that the rotation for each direction turns the forward axis onto the matching axis of the
 * XZ plane while up stays up.
 */
#include "game/core/DirectionHelper.h"

#include <gtest/gtest.h>

namespace {

using Common::Direction;
using engine::Vector3;

TEST(DirectionHelperTest, TurnsForwardOntoTheDirection) {
    struct Case {
        Direction direction;
        Vector3 forward;
    };
    // The value 9 is no named direction and must give the same result as Up, which is no rotation
    // at all.
    const Case cases[] = {{Direction::Right, {1, 0, 0}},
                          {Direction::Left, {-1, 0, 0}},
                          {Direction::Up, {0, 0, 1}},
                          {Direction::Down, {0, 0, -1}},
                          {static_cast<Direction>(9), {0, 0, 1}}};
    for (const Case& c : cases) {
        const engine::Quaternion q = Common::DirectionHelper::getRotationXZ(c.direction);
        EXPECT_EQ(q * Vector3(0, 0, 1), c.forward) << int(c.direction);
        EXPECT_EQ(q * Vector3(0, 1, 0), Vector3(0, 1, 0)) << "stays upright";
    }
    EXPECT_EQ(Common::DirectionHelper::getRotationXZ(Direction::Up), engine::Quaternion::identity());
}

}  // namespace
