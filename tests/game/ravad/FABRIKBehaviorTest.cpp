/*
 * Checks how a two-bone chain is set up for inverse kinematics and how its turn towards a target
 * is read as progress. The fixture builds bones, target and behaviour by hand, so a test can call
 * initialize directly and inspect the hinge, solver and guide point that result. The progress
 * tests instead run one frame, which lets the provider record its starting angle before the tip is
 * moved.
 */
#include "game/ravad/FABRIKBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ik/rotation_limit.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/guidepoints/ik/FABRIKGuidePoint.h"
#include "game/ravad/FABRIKTargetProgressProvider.h"
#include "game/util/TransformUtils.h"

namespace {

// The world direction at `degrees` of signed angle about x from +z (negative towards +y).
engine::Vector3 at(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    // The result has length 1, so callers scale it to set a distance. For example, at(0) is (0, 0,
    // 1), at(90) is (0, -1, 0) and at(-40) is about (0, 0.643, 0.766).
    return {0, -std::sin(r), std::cos(r)};
}

// A two-bone chain from the origin along +z under an "Arm" object, its root turned 20 degrees about x.
class FABRIKBehaviorTest : public ::testing::Test {
  protected:
    FABRIKBehaviorTest() {
        arm = &engine::GameObject::create("Arm")->transform();
        root = &engine::GameObject::create("Root", arm)->transform();
        root->setLocalRotation(engine::Quaternion::euler(20, 0, 0));
        tip = &engine::GameObject::create("Tip", root)->transform();
        // Placed in world space after the root was turned, so the chain points along +z even
        // though the root's own rotation is 20 degrees.
        tip->setPosition(at(0));
        target = &engine::GameObject::create("Target")->transform();
        target->setPosition(at(-40) * 2.f);
        behaviour = engine::GameObject::create("Chain", arm)->addComponent<FABRIKBehavior>();
        behaviour->bones = {root, tip};
        behaviour->target = target;
    }
    // Replaces the range rather than adding to it, so a test can call this repeatedly. The markers
    // have no parent, which keeps them out of what countOf searches under the arm.
    void markers(const std::vector<float>& degrees) {
        behaviour->range.clear();
        for (float d : degrees) {
            engine::Transform* m = &engine::GameObject::create("Marker")->transform();
            m->setPosition(at(d) * 3.f);
            behaviour->range.emplace_back(m);
        }
    }
    int countOf(const char* name) {
        std::vector<engine::Transform*> all;
        TransformUtils::findAll<engine::Transform>(arm, all, 10, true);
        int n = 0;
        for (engine::Transform* t : all)
            n += t->gameObject().name() == name;
        return n;
    }

    // Declared before the engine so that it is constructed first and destroyed last, and is there
    // for messages logged while the engine starts and shuts down.
    engine::LogCapture log;
    engine::Engine engine;
    engine::Transform* arm = nullptr;
    engine::Transform* root = nullptr;
    engine::Transform* tip = nullptr;
    engine::Transform* target = nullptr;
    FABRIKBehavior* behaviour = nullptr;
};

TEST_F(FABRIKBehaviorTest, TwoRangeMarkersLimitTheRootToAHinge) {
    // This is the x component of the quaternion, sin(10°) or about 0.174 for the 20 degree turn.
    // The expected limits are therefore about -30.174 and 59.826. The assertion makes sure q is
    // far larger than the 1e-3 tolerance, so the checks below notice whether it was subtracted.
    const float q = root->localRotation().x;
    ASSERT_GT(q, 0.1f);
    // The larger angle comes first on purpose: the smaller one must still end up as the minimum.
    markers({60, -30});
    behaviour->initialize();
    auto* hinge = root->gameObject().getComponent<engine::HingeRotationLimit>();
    ASSERT_TRUE(hinge);
    EXPECT_TRUE(hinge->useLimits);
    EXPECT_EQ(hinge->axis, (engine::Vector3{1, 0, 0}));
    EXPECT_NEAR(hinge->min, -30 - q, 1e-3f);
    EXPECT_NEAR(hinge->max, 60 - q, 1e-3f);
}

TEST_F(FABRIKBehaviorTest, OneOrThreeMarkersGiveNoHinge) {
    for (const std::vector<float>& degrees : {std::vector<float>{10}, std::vector<float>{-30, 10, 60}}) {
        markers(degrees);
        // The second pass reuses the same behaviour, so the reference to the first pass's chain is
        // dropped before initializing with three markers.
        behaviour->fabrik = nullptr;
        behaviour->initialize();
        EXPECT_EQ(root->gameObject().getComponent<engine::HingeRotationLimit>(), nullptr) << degrees.size();
    }
}

TEST_F(FABRIKBehaviorTest, BuildsOneChainAndItsGuidePoint) {
    behaviour->initialize();
    // Initializing again must not build a second chain, which the count of objects named "FABRIK"
    // under the arm confirms.
    behaviour->initialize();
    EXPECT_EQ(countOf("FABRIK"), 1);
    engine::FABRIK* fabrik = behaviour->fabrik.get();
    ASSERT_TRUE(fabrik);
    EXPECT_EQ(fabrik->transform().parent(), arm) << "beside the root";
    EXPECT_EQ(fabrik->solver.bones.size(), 2u);
    EXPECT_EQ(fabrik->solver.bones[0].transform.get(), root);
    EXPECT_TRUE(fabrik->fixTransforms);
    EXPECT_TRUE(fabrik->solver.useRotationLimits);
    EXPECT_TRUE(fabrik->gameObject().activeSelf());
    FABRIKGuidePoint* guidePoint = behaviour->guidePoint.get();
    ASSERT_TRUE(guidePoint);
    EXPECT_EQ(guidePoint->gameObject().name(), "FABRIKGuidePoint");
    EXPECT_FLOAT_EQ(guidePoint->autocompletionThreshold, 0.25f);
    EXPECT_FLOAT_EQ(guidePoint->touchDistanceToPointToMove, 150);
    EXPECT_EQ(guidePoint->fabrik.get(), fabrik);
    EXPECT_TRUE(guidePoint->touchPlane.get());
}

TEST_F(FABRIKBehaviorTest, TargetProgressFollowsTheTurnOfTheChain) {
    auto* progress = engine::GameObject::create("Progress")->addComponent<FABRIKTargetProgressProvider>();
    progress->behavior = behaviour;
    // The starting angle is taken during this frame, while the tip is still at 0 degrees; moving
    // the tip earlier would change the scale of the readings below.
    engine.runFrames(1);
    EXPECT_NEAR(progress->originalAngle, -40, 1e-3f);
    // The expected values are the tip's angle divided by -40. Thus -20 gives 0.5, and -45 would
    // give 1.125 but is capped at 1. Turning the wrong way is not cut off at zero: 20 gives -0.5.
    const struct {
        float tipDegrees, expected;
    } cases[] = {{0, 0}, {-20, 0.5f}, {-40, 1}, {-45, 1}, {20, -0.5f}};
    for (const auto& c : cases) {
        tip->setPosition(at(c.tipDegrees));
        EXPECT_NEAR(progress->getProgress(), c.expected, 1e-3f) << c.tipDegrees;
    }
    EXPECT_FALSE(log.contains("starts on its target direction"));
}

TEST_F(FABRIKBehaviorTest, ChainStartedOnItsTargetReadsOne) {
    // The target lies on the chain's own line, so the starting angle is 0 and cannot serve as a
    // divisor. Progress then reads 1 even after the tip turns away, and two readings leave a
    // single log line.
    target->setPosition(at(0) * 2.f);
    auto* progress = engine::GameObject::create("Progress")->addComponent<FABRIKTargetProgressProvider>();
    progress->behavior = behaviour;
    engine.runFrames(1);
    EXPECT_EQ(progress->originalAngle, 0);
    EXPECT_EQ(progress->getProgress(), 1);
    tip->setPosition(at(10));
    EXPECT_EQ(progress->getProgress(), 1);
    EXPECT_EQ(log.count("starts on its target direction"), 1u);
}

}  // namespace
