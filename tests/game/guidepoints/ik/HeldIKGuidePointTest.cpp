/*
 * Checks guide points that must be held: a touch fades an effector's position weight in, and a
 * release or a cancelled touch fades it out again. While untouched, the control point and the
 * solver's target follow the bone at the end of each frame, through a short task started in every
 * frame. Further tests cover a puller that moves the whole character when a held point is dragged
 * off its bone, and a sync that reports a finger already down to a late guide point. Fades run on
 * frame time, so the tests count frames, with 60 to a second.
 */
#include "game/guidepoints/ik/HeldIKGuidePoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/task/task.h"
#include "game/guidepoints/ik/PullAnimatorUsingHeldIKGuidePoint.h"
#include "game/guidepoints/ik/SyncTouchDownStateOfGuidePointWithTouchPlane.h"
#include "tests/game/guidepoints/ik/IKRigScene.h"
#include "tests/game/guidepoints/ik/TaskProbe.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;
using gametest::expectNear;
using gametest::TaskProbe;

// Held guide points of a rig's hands (its IK disabled: the tests move the bones), the left one on the plane
// of the guide-point level; the left hand stands at (2, 1, 0), the right one at (-2, 1, 0).
class HeldIKGuidePointTest : public gametest::IKRigScene {
  protected:
    void SetUp() override {
        gametest::IKRigScene::SetUp();
        // The rig comes first because held hands it to each new guide point. The level is started
        // last, and the control point is read only after that.
        addRig({{&engine::BipedReferences::leftHand, "LeftHand", {2, 1, 0}},
                {&engine::BipedReferences::rightHand, "RightHand", {-2, 1, 0}}});
        hand = bone(&engine::BipedReferences::leftHand);
        guidePoint = held(FullBodyBipedEffector::LeftHand);
        startLevel();
        control = guidePoint->controlPoint.get();
    }

    HeldIKGuidePoint* held(FullBodyBipedEffector type) {
        // A new guide point is not yet initialized when addGuidePoint returns, so setting its rig
        // and effector here is early enough, even in a level that is already running.
        auto* point = addGuidePoint<HeldIKGuidePoint>({0, 0, 0});
        point->ik = rig;
        point->effectorType = type;
        return point;
    }
    float weight(FullBodyBipedEffector type = FullBodyBipedEffector::LeftHand) const {
        return rig->solver.getEffector(type).positionWeight;
    }
    void holdForASecond() {
        guidePoint->handleTouchToggled(hand->position(), true);
        // Five frames more than the one-second fade needs, so the weight is exactly 1 and later
        // checks do not depend on its last step.
        frames(65);
        // A fatal failure in a helper returns from the helper alone; the calling test would still
        // carry on with its own steps.
        ASSERT_FLOAT_EQ(weight(), 1);
    }

    engine::Transform* hand = nullptr;
    HeldIKGuidePoint* guidePoint = nullptr;
    engine::Transform* control = nullptr;
};

TEST_F(HeldIKGuidePointTest, StartsWithoutPullAndATouchAnywhereOnThePlaneFadesTheWeightInOverASecond) {
    EXPECT_FLOAT_EQ(weight(), 0);
    EXPECT_FLOAT_EQ(guidePoint->positionWeight, 0);
    touch({60, 60}, engine::TouchPhase::Began);  // far from the hand's handle
    // About half of the fade. The wide bounds leave the shape of the easing open and check just
    // that the weight is on its way.
    frames(30);
    EXPECT_GT(weight(), 0.2f);
    EXPECT_LT(weight(), 0.95f);
    frames(32);
    EXPECT_FLOAT_EQ(weight(), 1);
}

TEST_F(HeldIKGuidePointTest, EveryHeldGuidePointGetsOneHandleWhenEverItIsEnabled) {
    // This one is added after the level has started, while the fixture's own was there before it.
    // Both must end up with exactly one handle, which follows the bone and not the control point.
    HeldIKGuidePoint* late = held(FullBodyBipedEffector::RightHand);
    frames(kStartFrames);
    for (HeldIKGuidePoint* point : {guidePoint, late}) {
        std::vector<GuidePointSprite*> sprites;
        TransformUtils::findAll<GuidePointSprite>(hud->canvas, sprites, 3, true);
        const auto mine = std::count_if(sprites.begin(), sprites.end(), [&](const GuidePointSprite* s) {
            return s->guidePoint.get() == point;
        });
        EXPECT_EQ(mine, 1) << point->gameObject().name();
        ASSERT_NE(spriteOf(point), nullptr);
        EXPECT_EQ(spriteOf(point)->followedTransform.get(), point->getAssociatedBoneTransform());
    }
}

TEST_F(HeldIKGuidePointTest, AGuidePointTouchedBeforeItIsInitializedStillFadesIn) {
    HeldIKGuidePoint* late = held(FullBodyBipedEffector::RightHand);
    ASSERT_FALSE(late->isInitialized());
    // The touch arrives before initialization: isTouchDown stays false, yet the weight fade must
    // still start, so the two reactions to one touch are independent of each other.
    late->handleTouchToggled(Vector3(-2, 1, 0), true);
    EXPECT_FALSE(late->isTouchDown) << "the IK handling ignores the touch";
    frames(65);
    EXPECT_FLOAT_EQ(weight(FullBodyBipedEffector::RightHand), 1);
}

TEST_F(HeldIKGuidePointTest, ReleaseFadesOutOverItsDurationAndClearsFadingOutAtTheEnd) {
    holdForASecond();
    // 0.3 seconds are 18 frames. The check after 9 falls in the middle of the fade, and after 20
    // it is over and the flag is cleared.
    guidePoint->weightFadeOutDuration = 0.3f;
    guidePoint->handleTouchToggled(hand->position(), false);
    EXPECT_TRUE(guidePoint->fadingOut);
    frames(9);
    EXPECT_GT(weight(), 0);
    EXPECT_LT(weight(), 1);
    EXPECT_TRUE(guidePoint->fadingOut);
    frames(11);
    EXPECT_FLOAT_EQ(weight(), 0);
    EXPECT_FALSE(guidePoint->fadingOut);
}

TEST_F(HeldIKGuidePointTest, CancellingTheTouchFadesOutOverASecond) {
    holdForASecond();
    // Unlike a release, a cancelled touch has no position to pass on. It clears the touch flag at
    // once, and the fade is half done after 30 frames and finished after 62.
    guidePoint->cancelTouch();
    EXPECT_FALSE(guidePoint->isTouchDown);
    frames(30);
    EXPECT_GT(weight(), 0);
    frames(32);
    EXPECT_FLOAT_EQ(weight(), 0);
}

TEST_F(HeldIKGuidePointTest, WithFixFadeOutDurationTheControlPointHalvesItsWayToTheBoneEachFrameEnd) {
    guidePoint->allowSnapControlPointBackToBoneOnTouchUp = false;  // no glide to mix in
    guidePoint->fixFadeOutDuration = true;
    holdForASecond();
    control->setPosition(hand->position() + Vector3(0.4f, 0, 0));
    guidePoint->handleTouchToggled(control->position(), false);
    // The gap of 0.4 is halved once a frame: 0.2, 0.1, 0.05. Moving by a fixed share each frame
    // makes this depend on the number of frames, not on their length.
    for (float left : {0.2f, 0.1f, 0.05f}) {
        frames(1);
        EXPECT_NEAR(Vector3::distance(control->position(), hand->position()), left, 1e-4f);
    }
    // The halving goes on until the fade has ended. By then both the control point and the
    // solver's target are expected on the bone.
    frames(70);
    EXPECT_FALSE(guidePoint->fadingOut);
    expectNear(control->position(), hand->position(), 1e-5f);
    expectNear(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position, hand->position(), 1e-5f);
}

TEST_F(HeldIKGuidePointTest, UntouchedTheControlPointAndTheTargetFollowTheBoneAtTheFrameEnd) {
    // The offset is subtracted from the bone's position: 1.5 - 0.1 = 1.4 in y, for the control
    // point as well as for the effector's target.
    guidePoint->effectorPositionOffset = {0, 0.1f, 0};
    hand->setPosition({2.5f, 1.5f, 0});
    frames(1);
    expectNear(control->position(), {2.5f, 1.4f, 0}, 1e-5f);
    expectNear(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position, {2.5f, 1.4f, 0}, 1e-5f);
}

TEST_F(HeldIKGuidePointTest, EachFrameStartsOneFollowTaskThatEndsWithTheFrameAndNoneOutlivesTheGuidePoint) {
    auto* probe = engine::GameObject::create("Probe")->addComponent<TaskProbe>();
    probe->scheduler = &engine.tasks();
    frames(2);
    // Two samples are compared: the count between frames, when follow tasks have ended, and the
    // count the probe sees during a frame, when they are running. A task that outlived its frame
    // would make the first grow.
    const size_t between = engine.tasks().runningCount();
    const size_t during = probe->seen;
    frames(5);
    EXPECT_EQ(engine.tasks().runningCount(), between) << "no task is left from earlier frames";
    EXPECT_EQ(probe->seen, during);
    engine::destroy(&guidePoint->gameObject());
    frames(2);
    // With the guide point gone, the probe sees exactly one task fewer during a frame than before.
    EXPECT_EQ(probe->seen + 1, during) << "this frame's follow task went with its guide point";
    EXPECT_LE(engine.tasks().runningCount(), between);
}

TEST_F(HeldIKGuidePointTest, DestroyedDuringAFadeOutItsFadeEndsWithIt) {
    holdForASecond();
    guidePoint->handleTouchToggled(hand->position(), false);
    // One frame lets the fade-out begin without getting far, so the weight is still well above 0
    // when the guide point is destroyed.
    frames(1);
    const int running = engine::Tweens::activeCount();
    ASSERT_GT(running, 0);
    engine::destroy(&guidePoint->gameObject());
    // 70 frames are more than the fade needs. Had it gone on by itself, the weight would have
    // reached 0.
    frames(70);
    EXPECT_LT(engine::Tweens::activeCount(), running) << "the fade-out sequence went with its guide point";
    EXPECT_GT(weight(), 0) << "stopped part of the way";
}

// With pulledAxis (0, 0, 1), 0.1 required and speed 2, one frame of pulling moves the character by
// 2 x frame time x (distance / 0.1) along the counted axes.
TEST_F(HeldIKGuidePointTest, PullingMovesTheCharacterAlongThePulledAxisOnly) {
    auto* puller = engine::GameObject::create("Pull", &root->transform())
                       ->addComponent<PullAnimatorUsingHeldIKGuidePoint>();
    puller->guidePoints = {guidePoint};
    puller->pulledAxis = {0, 0, 1};
    puller->requiredDistanceFromBoneToPull = 0.1f;
    puller->pullingSpeed = 2;
    struct Row {
        const char* where;
        Vector3 fromBone;
        float moved;
    };
    // In the first row 0.3 / 0.1 = 3 multiplies the speed. Behind the bone the offset runs against
    // the axis, to the side it lies on an axis that does not count, and 0.05 is less than the
    // required 0.1, so none of these moves the character.
    for (const Row& row :
         {Row{"0.3 in front", {0, 0, 0.3f}, 2 * kDt * 3}, Row{"0.3 behind", {0, 0, -0.3f}, 0},
          Row{"0.3 aside", {0.3f, 0, 0}, 0}, Row{"0.05 in front", {0, 0, 0.05f}, 0}}) {
        // Each row expects an absolute position, so the character goes back to the origin before
        // the control point is placed relative to the hand.
        rig->transform().setPosition(Vector3::zero());
        guidePoint->isTouchDown = true;
        control->setPosition(hand->position() + row.fromBone);
        frames(1);
        EXPECT_NEAR(rig->transform().position().z, row.moved, 1e-5f) << row.where;
        EXPECT_FLOAT_EQ(rig->transform().position().x, 0) << row.where;
        // A touched guide point counts as pulled even when it does not move the character; the
        // state ends with the touch.
        EXPECT_TRUE(puller->isPulled()) << row.where;
    }
    guidePoint->isTouchDown = false;
    frames(1);
    EXPECT_FALSE(puller->isPulled());
}

TEST_F(HeldIKGuidePointTest, OfTwoTouchedGuidePointsOnlyTheFirstPulls) {
    HeldIKGuidePoint* other = held(FullBodyBipedEffector::RightHand);
    frames(kStartFrames);
    auto* puller = engine::GameObject::create("Pull", &root->transform())
                       ->addComponent<PullAnimatorUsingHeldIKGuidePoint>();
    puller->guidePoints = {guidePoint, other};
    puller->pulledAxis = {0, 0, 1};
    puller->pullingSpeed = 2;
    guidePoint->isTouchDown = true;
    other->isTouchDown = true;
    const Vector3 before = rig->transform().position();
    // The first guide point is at distance 0, while the second is 0.5 from its bone along the
    // pulled axis. The character must stay put, so the puller does not fall back to the second
    // when the first has nothing to pull.
    control->setPosition(hand->position());
    other->controlPoint.get()->setPosition(Vector3(-2, 1, 0.5f));
    frames(1);
    EXPECT_EQ(puller->pulledGuidePoint.get(), guidePoint);
    EXPECT_EQ(rig->transform().position(), before) << "the first one stands on its bone";
}

TEST(PullAnimatorUsingHeldIKGuidePoint, AnAxisIsIgnoredWhenUnpulledOrPointingStrictlyAgainstTheValue) {
    struct Row {
        float axis, value;
        bool ignored;
    };
    // An axis counts when it is nonzero and the value does not have the opposite sign: -2 with
    // -0.5 counts, -2 with 0.5 does not. A value of 0 points against neither direction and is not
    // ignored. The size of the axis makes no difference here.
    for (const Row& row : {Row{0, 1, true}, Row{0, 0, true}, Row{1, 0.5f, false}, Row{1, -0.5f, true},
                           Row{-2, -0.5f, false}, Row{-2, 0.5f, true}, Row{1, 0, false}, Row{-1, 0, false}})
        EXPECT_EQ(PullAnimatorUsingHeldIKGuidePoint::shouldIgnoreAxis(row.axis, row.value), row.ignored)
            << row.axis << " " << row.value;
}

TEST_F(HeldIKGuidePointTest, AGuidePointEnabledWhileTheFingerIsDownHearsTheTouchThroughTheSync) {
    touch({60, 60}, engine::TouchPhase::Began);
    frames(1);
    ASSERT_TRUE(plane->isTouchDown());
    // The finger went down before either guide point existed, so neither hears the start of the
    // touch. The unsynced case runs first, before a sync object is in the scene.
    for (bool synced : {false, true}) {
        auto* late = addGuidePoint<GuidePoint>({1, 1, 0});
        if (synced)
            engine::GameObject::create("Sync", &root->transform())
                ->addComponent<SyncTouchDownStateOfGuidePointWithTouchPlane>()
                ->guidePoint = late;
        // The sync gets its guide point after it has been added to an active object, so it has to
        // pass the touch on during this frame and not at the moment it is added.
        frames(1);
        EXPECT_EQ(late->isTouchDown, synced) << synced;
    }
}

}  // namespace
