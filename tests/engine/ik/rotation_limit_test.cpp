/*
 * Checks that a hinge limit keeps a bone turning about one axis and within a range of degrees,
 * both measured from the bone's default rotation. The tests set a local rotation, call apply() by
 * hand and read the bone back, so no frames are run.
 */
#include "engine/ik/rotation_limit.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/math/printers.h"

namespace engine::testing {
namespace {

class RotationLimitTest : public ::testing::Test {
  protected:
    RotationLimitTest() {
        bone = GameObject::create("Bone");
        // Must come before the hinge is added, because the hinge takes the rotation found on the
        // bone as its default.
        bone->transform().setLocalRotation(Quaternion::euler(0, 90, 0));  // the default
        hinge = bone->addComponent<HingeRotationLimit>();
        hinge->axis = {1, 0, 0};
        hinge->min = -20;
        hinge->max = 40;
    }
    Engine engine;
    GameObject* bone;
    HingeRotationLimit* hinge;
};

TEST_F(RotationLimitTest, HingeClampsTheAngleAboutItsAxisFromTheDefaultRotation) {
    const Quaternion d = Quaternion::euler(0, 90, 0);
    EXPECT_EQ(hinge->defaultLocalRotation(), d);
    struct Case {
        // Covers a turn inside the range, one beyond either end, and one exactly on the lower end,
        // which stays.
        float turn, expected;
    } cases[] = {{10, 10}, {60, 40}, {-90, -20}, {-20, -20}};
    for (const Case& c : cases) {
        bone->transform().setLocalRotation(d * Quaternion::angleAxis(c.turn, {1, 0, 0}));
        hinge->apply();
        // angleOf() expects a rotation relative to the default, so the default is taken off first.
        EXPECT_NEAR(hinge->angleOf(Quaternion::inverse(d) * bone->transform().localRotation()), c.expected,
                    1e-3f)
            << c.turn;
    }
}

TEST_F(RotationLimitTest, HingeRemovesTurnsAboutOtherAxes) {
    const Quaternion d = Quaternion::euler(0, 90, 0);
    bone->transform().setLocalRotation(d * Quaternion::angleAxis(25, {1, 0, 0}) *
                                       Quaternion::angleAxis(30, {0, 1, 0}));
    EXPECT_TRUE(hinge->apply());
    const Quaternion relative = Quaternion::inverse(d) * bone->transform().localRotation();
    // Rebuilding the rotation from its hinge angle alone gives the same result only if nothing is
    // left of the turn about y.
    EXPECT_EQ(relative, Quaternion::angleAxis(hinge->angleOf(relative), {1, 0, 0}));
    EXPECT_FALSE(hinge->apply());  // already within the limit
}

TEST_F(RotationLimitTest, WithoutLimitsAnyAngleAboutTheAxisStays) {
    hinge->useLimits = false;
    const Quaternion d = Quaternion::euler(0, 90, 0);
    // Well past max, which is still 40 but no longer counts.
    bone->transform().setLocalRotation(d * Quaternion::angleAxis(150, {1, 0, 0}));
    hinge->apply();
    EXPECT_EQ(bone->transform().localRotation(), d * Quaternion::angleAxis(150, {1, 0, 0}));
    hinge->axis = {0, 0, 0};  // no axis: no turn at all
    hinge->apply();
    EXPECT_EQ(bone->transform().localRotation(), d);
}

}  // namespace
}  // namespace engine::testing
