/*
 * Plays touches, frames and completion against a head guide point and compares three things: its
 * control point, the head target it steers and that target's weights. The fixture builds rig,
 * effector, marker and guide point in that order and starts the level last, so the guide point
 * finds its references filled in. From there a test moves the head bone or the marker by hand,
 * then either asks for the progress directly or runs frames so that glides, weight changes and the
 * stabilizer can act.
 */
#include "game/guidepoints/ik/IKHeadGuidePoint.h"

#include <gtest/gtest.h>

#include "engine/task/task.h"
#include "tests/game/guidepoints/ik/IKRigScene.h"
#include "tests/game/guidepoints/ik/TaskProbe.h"

namespace {

using engine::Vector3;
using gametest::expectNear;

// A head guide point of a rig whose head bone stands at (0, 2, 0) (its IK disabled: the tests move the
// bone), its target marker 4 along +x from the head, on the plane of the guide-point level.
class IKHeadGuidePointTest : public gametest::IKRigScene {
  protected:
    void SetUp() override {
        gametest::IKRigScene::SetUp();
        addRig({{&engine::BipedReferences::head, "Head", {0, 2, 0}}});
        head = bone(&engine::BipedReferences::head);
        // Created inactive, so that finding it active after the level start shows that posing
        // switched it on.
        engine::GameObject* effectorObject =
            engine::GameObject::createInactive("Head Target", &root->transform());
        effector = effectorObject->addComponent<engine::HeadEffector>();
        effector->ik = rig;
        // Both weights start at 0, so that a later 1 can come only from the guide point.
        effector->positionWeight = 0;
        effector->bendWeight = 0;
        marker = &engine::GameObject::create("Look Here", &root->transform())->transform();
        marker->setPosition({4, 2, 0});
        guidePoint = addGuidePoint<IKHeadGuidePoint>({0, 0, 0});
        guidePoint->ik = effector;
        guidePoint->targetOrientation = marker;
        // The effector and the marker must be assigned by now: posing moves the effector onto the
        // head.
        startLevel();
        control = guidePoint->controlPoint.get();
    }

    // Touches down exactly on the control point, then moves by the given step. The touch is left
    // down, so a test that needs a release sends it itself.
    void drag(Vector3 by) {
        guidePoint->handleTouchToggled(control->position(), true);
        guidePoint->handleTouchMoved(control->position() + by, by);
    }

    engine::Transform* head = nullptr;
    engine::HeadEffector* effector = nullptr;
    engine::Transform* marker = nullptr;
    IKHeadGuidePoint* guidePoint = nullptr;
    engine::Transform* control = nullptr;
};

TEST_F(IKHeadGuidePointTest, PosingPutsEverythingOnTheHeadAndRaisesTheEffectorWeights) {
    EXPECT_TRUE(guidePoint->isInitialized());
    expectNear(control->position(), head->position());
    expectNear(effector->transform().position(), head->position());
    EXPECT_TRUE(effector->gameObject().activeSelf());
    // The weights climb over time instead of jumping, hence the wait before reading them.
    frames(30);
    EXPECT_FLOAT_EQ(effector->positionWeight, 1) << "half a second has passed";
    EXPECT_FLOAT_EQ(effector->bendWeight, 1);
    EXPECT_FALSE(guidePoint->allowAutocomplete) << "turned off at initialisation";
    // A refused completion leaves autocompleted unset, so the point can still be completed once
    // that is allowed.
    EXPECT_FALSE(guidePoint->autocomplete(0.5f));
    EXPECT_FALSE(guidePoint->autocompleted);
}

TEST_F(IKHeadGuidePointTest, DistanceModeReadsTheWorldDistanceCappedAtOne) {
    struct Row {
        const char* where;
        Vector3 markerFromHead;
        float progress;
    };
    for (const Row& row :
         {Row{"0.4 away", {0.4f, 0, 0}, 0.4f}, Row{"3 away", {0, 3, 0}, 1}, Row{"on it", {0, 0, 0}, 0}}) {
        // The start distance reads 1 in this mode wherever the marker stands, so the progress is
        // the distance itself: 0.4 / 1 = 0.4, while 3 / 1 is cut to 1.
        guidePoint->setMeasureUsingCrossLine(false);
        marker->setPosition(head->position() + row.markerFromHead);
        EXPECT_NEAR(guidePoint->getProgress(), row.progress, 1e-5f) << row.where;
        EXPECT_FLOAT_EQ(guidePoint->originalPositionDistance, 1) << row.where;
    }
    // In space the head is now about 2.02 from the marker, which would be cut to 1. Put back on
    // the plane z = 0 it stands at (0, 2, 0), 0.3 below the marker.
    head->setPosition({0, 2, 2});
    marker->setPosition({0, 2.3f, 0});
    EXPECT_NEAR(guidePoint->getProgress(), 0.3f, 1e-5f) << "the head counts where it meets the plane";
}

TEST_F(IKHeadGuidePointTest, CrossLineModeReadsOneFirstAndBelowZeroPastTheLine) {
    guidePoint->setMeasureUsingCrossLine(true);
    EXPECT_FLOAT_EQ(guidePoint->getProgress(), 1);
    EXPECT_FLOAT_EQ(guidePoint->originalPositionDistance, 4);
    // The part along the starting line counts: at x = 2 it is (4 - 2) / 4 = 0.5, at x = 5 it is (4
    // - 5) / 4 = -0.25. Nothing is cut off below zero in this mode.
    for (auto [x, progress] : {std::pair{2.f, 0.5f}, std::pair{4.f, 0.f}, std::pair{5.f, -0.25f}}) {
        head->setPosition({x, 3, 0});  // 1 aside of the starting line changes nothing
        EXPECT_NEAR(guidePoint->getProgress(), progress, 1e-5f) << x;
    }
    // Setting the mode again restarts the measurement even though it was already on: the head at x
    // = 5 is 1 from the marker, and that 1 becomes the whole.
    guidePoint->setMeasureUsingCrossLine(true);
    EXPECT_FLOAT_EQ(guidePoint->getProgress(), 1) << "the current head is the new start";
    // A start distance of zero gives no line to measure along; the answer has to be 0, not the
    // usual first 1.
    marker->setPosition(head->position());
    guidePoint->setMeasureUsingCrossLine(true);
    EXPECT_FLOAT_EQ(guidePoint->getProgress(), 0) << "a head starting on its target is there";
}

TEST_F(IKHeadGuidePointTest, ADragMovesTheHeadTargetWithTheControlPointWithinTheBoundary) {
    guidePoint->boundaryRadius = 1;
    drag({0.5f, 0, 0});
    expectNear(effector->transform().position(), {0.5f, 2, 0});
    EXPECT_TRUE(guidePoint->didMoveSinceTouch);
    // The finger asks for x = 2.5, but the boundary of radius 1 around the head at x = 0 stops the
    // point at x = 1. The head target takes the held position, not the finger's.
    guidePoint->handleTouchMoved(control->position() + Vector3(2, 0, 0), {2, 0, 0});
    expectNear(control->position(), {1, 2, 0});
    expectNear(effector->transform().position(), {1, 2, 0});
}

TEST_F(IKHeadGuidePointTest, OnlyAReleaseAfterAMoveGlidesBackUnlessTheHeadIsFarAway) {
    guidePoint->handleTouchToggled(control->position(), true);
    guidePoint->handleTouchToggled(control->position(), false);
    EXPECT_FALSE(guidePoint->movingToBone) << "the touch did not move the point";

    // The release both starts the glide and clears didMoveSinceTouch, so the next touch begins
    // with a clean flag.
    drag({1, 0, 0});
    guidePoint->handleTouchToggled(control->position(), false);
    EXPECT_TRUE(guidePoint->movingToBone);
    EXPECT_FALSE(guidePoint->didMoveSinceTouch);
    frames(40);
    EXPECT_FALSE(guidePoint->movingToBone);
    expectNear(control->position(), head->position());
    expectNear(effector->transform().position(), {1, 2, 0});  // the head target stays

    // With snapping back switched off, a point released 1 from the head stays where it is, while
    // one released 9 away still glides back.
    guidePoint->allowSnapControlPointBackToBoneOnTouchUp = false;
    for (auto [by, glides] : {std::pair{1.f, false}, std::pair{9.f, true}}) {
        // The first pass leaves the point 1 off the head, so it is put back to make the second
        // drag start from the same place.
        control->setPosition(head->position());
        drag({by, 0, 0});
        guidePoint->handleTouchToggled(control->position(), false);
        EXPECT_EQ(guidePoint->movingToBone, glides) << by;
        frames(40);
    }
}

TEST_F(IKHeadGuidePointTest, CompletionOnceAllowedSlidesOntoTheMarkerAndLetsTheWeightsGo) {
    // Needed first, since initialisation turns completion off.
    guidePoint->setAllowAutocomplete(true);
    EXPECT_TRUE(guidePoint->autocomplete(0.5f));
    EXPECT_TRUE(guidePoint->autocompleted);
    EXPECT_TRUE(guidePoint->autocompleting);
    EXPECT_EQ(control->parent(), &root->transform()) << "under the level";
    // Enough frames for the half-second slide. Without completion the weights would have reached 1
    // in this time, so the zeros below show that letting go wins over the rise begun by posing.
    frames(40);
    EXPECT_FALSE(guidePoint->autocompleting);
    expectNear(control->position(), marker->position());
    expectNear(effector->transform().position(), marker->position());
    EXPECT_FLOAT_EQ(effector->positionWeight, 0);
    EXPECT_FLOAT_EQ(effector->bendWeight, 0);
    EXPECT_FALSE(guidePoint->autocomplete(0.5f)) << "once";
    guidePoint->handleTouchToggled(control->position(), true);
    EXPECT_FALSE(guidePoint->isTouchDown) << "a completed head ignores touches";
}

TEST_F(IKHeadGuidePointTest, TheStabilizerSitsOnTheHeadAtEveryFrameEndAndNoTaskOutlivesTheGuidePoint) {
    engine::Transform* stabilizer = guidePoint->headStabilizer.get();
    ASSERT_NE(stabilizer, nullptr);
    EXPECT_EQ(stabilizer->gameObject().name(), "HeadStabilizer");
    EXPECT_EQ(stabilizer->parent(), control->parent());
    // The head is moved before the frame runs; the stabilizer must have caught up by the time the
    // frame is over.
    for (Vector3 at : {Vector3(0.5f, 2.2f, 0), Vector3(-1, 1.5f, 0.5f)}) {
        head->setPosition(at);
        frames(1);
        expectNear(stabilizer->position(), at, 1e-5f);
    }
    auto* probe = engine::GameObject::create("Probe")->addComponent<gametest::TaskProbe>();
    probe->scheduler = &engine.tasks();
    frames(1);
    // Two counts are compared from here on: the tasks left between frames, and those the probe saw
    // running inside a frame. A task that outlived its frame would raise both as frames pass.
    const size_t between = engine.tasks().runningCount();
    const size_t during = probe->seen;
    frames(5);
    EXPECT_EQ(engine.tasks().runningCount(), between) << "each frame's task ended with its frame";
    EXPECT_EQ(probe->seen, during);
    // Inside a frame exactly one task fewer must now be seen. The count between frames may also
    // drop, hence the "at most" in the last check.
    engine::destroy(&guidePoint->gameObject());
    frames(2);
    EXPECT_EQ(probe->seen + 1, during) << "this frame's stabilizer task went with its guide point";
    EXPECT_LE(engine.tasks().runningCount(), between);
}

}  // namespace
