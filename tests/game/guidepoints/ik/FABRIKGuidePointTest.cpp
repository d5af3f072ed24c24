/*
 * Checks a guide point that drives the tip of a FABRIK bone chain: where it starts, how far a drag
 * may take it, what stops it and how it returns on release. The fixture builds a straight chain
 * and leaves the solver disabled, so the tip moves only when a test moves it and the solver's
 * target can be read as plain data. Tests make their additions to the scene, call start, and then
 * feed touches through grab and move. Some effects are immediate, while others appear at the end
 * of a frame and need frames to run first.
 */
#include "game/guidepoints/ik/FABRIKGuidePoint.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"
#include "tests/game/guidepoints/GuidePointScene.h"

namespace {

using engine::Vector3;
using gametest::expectNear;

// A FABRIK guide point on a chain of three bones standing up from the origin (its tip at (0, 2, 0)), in the
// guide-point level; the solver is disabled, so the chain stays where the tests put it.
class FABRIKGuidePointTest : public gametest::GuidePointScene {
  protected:
    void SetUp() override {
        gametest::GuidePointScene::SetUp();
        obstacleLayer = engine::Layers::nameToLayer("Obstacle");
        // The assignment inside the call stores 20 in the member as well, so the later shift by
        // obstacleLayer never uses the -1 that stands for an unnamed layer. The name has to exist
        // before the guide point starts, because its default obstacle mask is expected to contain
        // this layer.
        if (obstacleLayer < 0) engine::Layers::setName(obstacleLayer = 20, "Obstacle");
        engine::Transform* base = &engine::GameObject::create("Base", &root->transform())->transform();
        engine::Transform* middle = &engine::GameObject::create("Middle", base)->transform();
        // Positions are set in world space after parenting, so the tip ends at a height of 2, one
        // above its parent.
        middle->setPosition({0, 1, 0});
        tip = &engine::GameObject::create("Tip", middle)->transform();
        tip->setPosition({0, 2, 0});
        fabrik = engine::GameObject::create("FABRIK", &root->transform())->addComponent<engine::FABRIK>();
        fabrik->setEnabled(false);
        fabrik->solver.setChain({base, middle, tip});
        // Starting from weight 0 makes the weight of 1 seen after the start the work of the guide
        // point.
        fabrik->solver.setIKPositionWeight(0);
        guidePoint = addGuidePoint<FABRIKGuidePoint>({0, 0, 0});
        guidePoint->fabrik = fabrik;
        control = guidePoint->controlPoint.get();
    }
    void start() { startLevel(); }
    void grab() { guidePoint->handleTouchToggled(control->position(), true); }
    // The touch position is the control point's current place plus the step, so successive moves
    // build on wherever the point stands by then.
    void move(Vector3 by) { guidePoint->handleTouchMoved(control->position() + by, by); }

    int obstacleLayer = -1;
    engine::Transform* tip = nullptr;
    engine::FABRIK* fabrik = nullptr;
    FABRIKGuidePoint* guidePoint = nullptr;
    engine::Transform* control = nullptr;
};

TEST_F(FABRIKGuidePointTest, PosingPutsThePointOnTheTipAndGivesTheSolverItsWeightAndTarget) {
    start();
    EXPECT_TRUE(guidePoint->isInitialized());
    expectNear(control->position(), {0, 2, 0});
    expectNear(guidePoint->originalTipPosition, {0, 2, 0});
    EXPECT_FLOAT_EQ(fabrik->solver.getIKPositionWeight(), 1);
    expectNear(fabrik->solver.getIKPosition(), {0, 2, 0});
    EXPECT_NE(guidePoint->impenetrableLayerMasks & (1 << obstacleLayer), 0) << "the default obstacle layers";
}

// The target first follows the finger all the way to x = 1.5. The limit is applied during the next
// frame: the point is then 1 from the tip, in the finger's direction, and the solver's target is
// brought back with it.
TEST_F(FABRIKGuidePointTest, ADragBeyondReachEndsOneFromTheTipTowardsTheFinger) {
    start();
    grab();
    move({1.5f, 0, 0});
    expectNear(fabrik->solver.getIKPosition(), {1.5f, 2, 0});
    frames(1);
    expectNear(control->position(), {1, 2, 0});
    expectNear(fabrik->solver.getIKPosition(), {1, 2, 0});
}

TEST_F(FABRIKGuidePointTest, AnObstacleAheadStopsThePointWithoutSliding) {
    start();
    engine::GameObject* wall = engine::GameObject::create("Wall");
    wall->setLayer(obstacleLayer);
    wall->transform().setPosition({1.2f, 2, 0});
    wall->addComponent<engine::BoxCollider>()->setSize({0.2f, 0.2f, 2});
    // The wall was moved through its transform, so the physics side must be brought up to date
    // before the rays are cast.
    engine::Physics::syncTransforms();
    struct Row {
        const char* where;
        Vector3 to;
        Vector3 expected;
    };
    // The wall's near face is at x = 1.2 - 0.1 = 1.1 and it spans y from 1.9 to 2.1. The slanted
    // path has risen to about 2.07 there, so it still hits. A blocked move keeps the point at its
    // start, dropping even the free upward part; the other two rows pass unchanged.
    for (const Row& row :
         {Row{"into the wall", {3, 2, 0}, {0, 2, 0}}, Row{"slanted into it", {3, 2.2f, 0}, {0, 2, 0}},
          Row{"away from it", {-3, 2, 0}, {-3, 2, 0}}, Row{"upwards", {0, 4, 0}, {0, 4, 0}}})
        expectNear(guidePoint->snapToBounds(row.to), row.expected);
    // The near face is now at 1.6, just out of range, so the same target is accepted although the
    // wall still lies on the way to it.
    wall->transform().setPosition({1.7f, 2, 0});
    engine::Physics::syncTransforms();
    expectNear(guidePoint->snapToBounds({3, 2, 0}), {3, 2, 0});  // beyond the 1.5 ray
}

TEST_F(FABRIKGuidePointTest, ReleaseGlidesToTheTipInHalfASecondWithOutCubicEasing) {
    start();
    grab();
    // A drag of 0.6 stays inside the reach of 1, so the glide starts from exactly that offset.
    move({0.6f, 0, 0});
    frames(1);
    guidePoint->handleTouchToggled(control->position(), false);
    EXPECT_TRUE(guidePoint->movingToBone);
    frames(1);  // the glide starts at the end of the frame
    // These frames are half of the glide. Out-cubic easing at 0.5 gives 1 - 0.5 x 0.5 x 0.5 =
    // 0.875, which leaves 0.6 x 0.125 = 0.075 of the way to go.
    frames(15);
    const float eased = engine::evaluate(engine::Ease::OutCubic, 0.5f);
    EXPECT_NEAR(control->position().x, 0.6f * (1 - eased), 0.02f);
    // Together with the 15 before, this makes 31 frames, one more than the 30 of half a second, so
    // the glide has ended and cleared its flag.
    frames(16);
    expectNear(control->position(), tip->position());
    EXPECT_FALSE(guidePoint->movingToBone);
}

TEST_F(FABRIKGuidePointTest, WithARigidBodyOnTheControlPointThereIsNoGlide) {
    // The body is added before the start, and the check below confirms that the guide point has
    // picked it up by then.
    control->gameObject().addComponent<engine::Rigidbody>()->setIsKinematic(true);
    start();
    ASSERT_NE(guidePoint->controlPointRb.get(), nullptr);
    grab();
    guidePoint->handleTouchToggled(control->position(), false);
    EXPECT_FALSE(guidePoint->movingToBone);
}

TEST_F(FABRIKGuidePointTest, UntouchedThePointSitsOnTheTipAtTheFrameEnd) {
    start();
    // The tip is moved off the touch plane in z. The point takes over x and y but keeps z at 0, so
    // it can differ from the tip in depth.
    tip->setPosition({0.5f, 1.8f, 0.4f});
    frames(1);
    expectNear(control->position(), {0.5f, 1.8f, 0});  // snapped onto the plane
}

// The scale rises in a straight line from 0.65 at no progress to 1 at 0.25 and stays there: at
// 0.15 it is 0.65 + 0.35 x 0.6 = 0.86.
TEST_F(FABRIKGuidePointTest, TheHandleShrinksBelowAQuarterOfProgress) {
    for (auto [progress, scale] :
         {std::pair{0.f, 0.65f}, std::pair{0.15f, 0.86f}, std::pair{0.25f, 1.f}, std::pair{0.7f, 1.f}})
        EXPECT_NEAR(guidePoint->getGuidePointSpriteScaleForProgress(progress), scale, 1e-5f) << progress;
}

TEST_F(FABRIKGuidePointTest, MakeEasyAfterDelayTurnsTheEaseToInSineAfterThatMuchGameTime) {
    // The provider is attached before the start, since the guide point is expected to have found
    // it once started.
    auto* behaviour = guidePoint->gameObject().addComponent<GuidePointProgressProviderBehavior>();
    start();
    ASSERT_EQ(guidePoint->progressBehaviorBehavior.get(), behaviour);
    guidePoint->makeEasyAfterDelay(3);
    engine::Time::setTimeScale(0);
    // At 60 frames a second, 200 frames would be more than the 3 seconds asked for, so a timer
    // that ran on unscaled time would already have changed the ease here.
    frames(200);
    EXPECT_EQ(behaviour->progressEase, engine::Ease::Linear) << "paused time does not count";
    engine::Time::setTimeScale(1);
    // 170 frames are about 2.83 seconds, just short of the delay; the next 15 bring the total to
    // about 3.08 and past it.
    frames(170);
    EXPECT_EQ(behaviour->progressEase, engine::Ease::Linear);
    frames(15);
    EXPECT_EQ(behaviour->progressEase, engine::Ease::InSine);
}

}  // namespace
