/*
 * Exercises the guide point's logic piece by piece: progress, completion, bounds and obstacles,
 * dragging, release, reset and posing. The fixture disables the rig's IK component, so bones stay
 * where a test puts them and expected positions can be worked out by hand. Most tests set fields
 * and call handlers directly, then read the control point and the solver effector that should
 * match it. Some calls act at once while others wait for a frame's end or several frames, so the
 * number of frames run before a check is part of what is tested. A derived fixture adds a camera
 * and an input hub for rules measured in pixels.
 */
#include "game/guidepoints/ik/IKGuidePoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/input/screen.h"
#include "engine/input/touch.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/guidepoints/TouchLine.h"
#include "game/guidepoints/ik/IKGuidePointSnappers.h"
#include "tests/support/service_stand_ins.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;
using Record = IKProgressProvider::OrientationProgress;

// A left-hand guide point of a rig whose IK component is disabled (the tests move bones themselves),
// posed by its enable task: its control point stands on the hand bone at (0, 1, 0).
class IKGuidePointTest : public ::testing::Test {
  protected:
    IKGuidePointTest() {
        testsupport::resetServiceStandIns();
        level = engine::GameObject::create("Level")->addComponent<Level>();
        rig =
            engine::GameObject::create("Character", &level->transform())->addComponent<engine::FullBodyIK>();
        // With the component off, the solver does not move the bones between frames, so the hand
        // remains a fixed reference point.
        rig->setEnabled(false);
        engine::BipedReferences refs;
        refs.root = &rig->transform();
        refs.pelvis = bone("Pelvis", refs.root.get(), {0, 0, 0});
        refs.leftHand = bone("LeftHand", refs.pelvis.get(), {0, 1, 0});
        refs.rightHand = bone("RightHand", refs.pelvis.get(), {0, 2, 0});
        rig->setReferences(refs);
        hand = refs.leftHand.get();
        // The object starts inactive so that rig, effector type and control point are in place
        // before activation lets the component's enable work run.
        engine::GameObject* go = engine::GameObject::createInactive("HandGuide", &level->transform());
        guidePoint = go->addComponent<IKGuidePoint>();
        guidePoint->ik = rig;
        guidePoint->effectorType = FullBodyBipedEffector::LeftHand;
        guidePoint->controlPoint = &engine::GameObject::create("ControlPoint", &go->transform())->transform();
        go->setActive(true);
        guidePoint->initialize();
        engine.runFrames(2);  // the enable task poses the guide point onto its bone
        control = guidePoint->controlPoint.get();
    }

    engine::Transform* bone(const char* name, engine::Transform* parent, Vector3 at) {
        engine::Transform* t = &engine::GameObject::create(name, parent)->transform();
        t->setPosition(at);
        return t;
    }

    // A measure of the left hand whose bone starts `start` from its marker and now stands `now` from it.
    std::shared_ptr<Record> measure(float start, float now) {
        auto* marker = engine::GameObject::create("Marker")->addComponent<IKBoneOrientation>();
        marker->effectorType = FullBodyBipedEffector::LeftHand;
        marker->ik = rig;
        marker->transform().setPosition(hand->position() + Vector3(start, 0, 0));
        auto record = std::make_shared<Record>();
        record->orientation = marker;
        record->boneTransform = hand;
        record->init();
        marker->transform().setPosition(hand->position() + Vector3(now, 0, 0));
        return record;
    }

    // Declared before the engine, so it is built first and destroyed last, and outlives the
    // engine.
    engine::LogCapture log;
    engine::Engine engine;
    Level* level = nullptr;
    engine::FullBodyIK* rig = nullptr;
    engine::Transform* hand = nullptr;
    IKGuidePoint* guidePoint = nullptr;
    engine::Transform* control = nullptr;
};

TEST_F(IKGuidePointTest, InitialisationSetsTheWorkingReachAndObstacleRay) {
    EXPECT_FLOAT_EQ(guidePoint->maxEffectorToBoneDistance, 0.5f) << "whatever the content held (1)";
    EXPECT_FLOAT_EQ(guidePoint->impenetrableRaycastLength, 0.3f);
    EXPECT_EQ(control->position(), Vector3(0, 1, 0));
    EXPECT_EQ(guidePoint->originalPosition, Vector3(0, 1, 0));
    EXPECT_EQ(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position, Vector3(0, 1, 0));
}

TEST_F(IKGuidePointTest, SpriteScaleShrinksBelowTwoTenths) {
    // The samples fit 0.85 + 0.75 * progress up to 0.2, for example 0.85 + 0.075 = 0.925 at 0.1,
    // and a constant 1 from there on. The two parts meet at 0.2, so the handle does not jump in
    // size.
    for (auto [progress, scale] :
         {std::pair{0.f, 0.85f}, std::pair{0.1f, 0.925f}, std::pair{0.2f, 1.f}, std::pair{0.7f, 1.f}})
        EXPECT_NEAR(guidePoint->getGuidePointSpriteScaleForProgress(progress), scale, 1e-6f) << progress;
}

TEST_F(IKGuidePointTest, ProgressIsTheLowestMeasureAndDrivesTheLimbsMaintainedRotation) {
    EXPECT_FLOAT_EQ(guidePoint->getProgress(), 1) << "no measures read 1";
    EXPECT_EQ(guidePoint->findBestOrientationProgress(), nullptr);
    EXPECT_EQ(guidePoint->getTargetPosition(), Vector3::zero());
    // Of 0.6 and 0.3 the lower wins. Reading the progress also writes to the solver: the limb's
    // maintained rotation weight becomes 1 - 0.3 = 0.7, so getProgress() is not a pure query.
    guidePoint->orientationProgresses = {measure(1, 0.6f), measure(1, 0.3f)};
    EXPECT_NEAR(guidePoint->getProgress(), 0.3f, 1e-5f);
    EXPECT_NEAR(rig->solver.getLimbMapping(FullBodyBipedEffector::LeftHand)->maintainRotationWeight, 0.7f,
                1e-5f);
}

TEST_F(IKGuidePointTest, EqualReadingsGiveTheFirstToProgressAndTheLastToTheBestMeasure) {
    auto first = measure(1, 0.4f);
    auto second = measure(1, 0.4f);
    guidePoint->orientationProgresses = {first, second};
    EXPECT_NEAR(guidePoint->getProgress(), 0.4f, 1e-5f);
    // On a tie the later record is returned, so the order of the list matters. Both markers stand
    // at the same place, which means the pointer comparison is what tells the records apart.
    EXPECT_EQ(guidePoint->findBestOrientationProgress(), second.get());
    EXPECT_EQ(guidePoint->getTargetPosition(), second->orientation.get()->transform().position());
}

TEST_F(IKGuidePointTest, CompletionWithoutSnappingMarksTheGuidePointAndMovesNothing) {
    guidePoint->snapToSolutionOnAutocomplete = false;
    guidePoint->orientationProgresses = {measure(1, 0.1f)};
    // With snapping off, completion is immediate: autocompleted is set without passing through
    // autocompleting, and the 40 frames after it show that no movement was scheduled.
    EXPECT_TRUE(guidePoint->autocomplete(0.5f));
    EXPECT_TRUE(guidePoint->autocompleted);
    EXPECT_FALSE(guidePoint->autocompleting);
    engine.runFrames(40);
    EXPECT_EQ(control->position(), Vector3(0, 1, 0));
    EXPECT_FALSE(guidePoint->autocomplete(0.5f)) << "once completed it refuses";
}

TEST_F(IKGuidePointTest, CompletionWithoutMeasuresOnlyMarksTheGuidePoint) {
    // The false result here does not mean that nothing happened: the guide point still counts as
    // completed. Callers that need the state must read autocompleted.
    EXPECT_FALSE(guidePoint->autocomplete(0.5f));
    EXPECT_TRUE(guidePoint->autocompleted);
}

TEST_F(IKGuidePointTest, TheBoundarySphereHoldsCandidatesOnItsSurface) {
    guidePoint->boundaryRadius = 1;
    // The sphere is centred on originalPosition, (0, 1, 0), so a candidate 3 to the right is
    // brought back to 1 and one at 0.5 passes unchanged.
    EXPECT_EQ(guidePoint->snapToBounds(Vector3(3, 1, 0)), Vector3(1, 1, 0));
    EXPECT_EQ(guidePoint->snapToBounds(Vector3(0.5f, 1, 0)), Vector3(0.5f, 1, 0));
    guidePoint->ignoreOriginalPositionY = true;
    // Without height, only x and z count: the horizontal distance of 3 is cut to 1 while y stays
    // 6. Once the point is completed, the same candidate is no longer limited.
    EXPECT_EQ(guidePoint->snapToBounds(Vector3(0, 6, 3)), Vector3(0, 6, 1)) << "height is free";
    guidePoint->autocompleted = true;
    EXPECT_EQ(guidePoint->snapToBounds(Vector3(0, 6, 3)), Vector3(0, 6, 3));
}

TEST_F(IKGuidePointTest, AnObstacleMakesTheCandidateSlideThenClimbThenStay) {
    engine::Layers::setName(20, "Obstacle");
    guidePoint->impenetrableLayerMasks = 1 << 20;
    auto wall = [&](Vector3 at, Vector3 size) {
        engine::GameObject* go = engine::GameObject::create("Wall");
        go->setLayer(20);
        go->transform().setPosition(at);
        go->addComponent<engine::BoxCollider>()->setSize(size);
        // No frame runs between placing a wall and casting the ray, so the new collider position
        // has to be pushed to physics by hand.
        engine::Physics::syncTransforms();
        return go;
    };
    // A wall 0.2 ahead along x and below the point: the diagonal step is blocked, the level one is not.
    wall({0.3f, 0.7f, 0}, {0.2f, 0.5f, 2});
    EXPECT_EQ(guidePoint->snapToBounds(Vector3(1, 0, 0)), Vector3(1, 1, 0)) << "slides horizontally";
    // A wall along x at the point's height blocks the horizontal move too: only height and depth change.
    wall({0.3f, 1, 0}, {0.2f, 0.6f, 2});
    EXPECT_EQ(guidePoint->snapToBounds(Vector3(1, 1.5f, 0)), Vector3(0, 1.5f, 0));
    // A ceiling closes the last way out.
    wall({0, 1.2f, 0}, {2, 0.1f, 2});
    EXPECT_EQ(guidePoint->snapToBounds(Vector3(1, 1.5f, 0)), Vector3(0, 1, 0));
}

TEST_F(IKGuidePointTest, ADragBeyondTheReachIsPulledBackToHalfAUnitFromTheBone) {
    guidePoint->isTouchDown = true;
    // The finger is 1.5 from the bone and the point stops at 0.5. worldTouchPosition keeps the
    // unclamped place, while the effector gets the clamped one within the same call, without a
    // frame.
    guidePoint->handleTouchMoved(Vector3(1.5f, 1, 0), Vector3(1.5f, 0, 0));
    EXPECT_NEAR(Vector3::distance(control->position(), hand->position()), 0.5f, 1e-4f);
    EXPECT_EQ(guidePoint->worldTouchPosition, Vector3(1.5f, 1, 0)) << "the finger is remembered";
    EXPECT_EQ(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position, control->position());
}

TEST_F(IKGuidePointTest, ReleaseGlidesTheControlPointBackAndATouchStopsTheGlide) {
    guidePoint->isTouchDown = true;
    control->setPosition({0.4f, 1, 0});
    guidePoint->handleTouchToggled(Vector3(0.4f, 1, 0), false);
    EXPECT_TRUE(guidePoint->movingToBone);
    // Eleven frames of 0.05 s make 0.55 s, just over the half second the glide may take.
    engine.runFrames(11, 0.05f);
    EXPECT_NEAR(Vector3::distance(control->position(), hand->position()), 0, 1e-4f) << "home within 0.5 s";
    EXPECT_FALSE(guidePoint->movingToBone);

    guidePoint->isTouchDown = true;
    control->setPosition({0.4f, 1, 0});
    guidePoint->handleTouchToggled(Vector3(0.4f, 1, 0), false);
    // After 0.15 s the glide is still under way. The touch must end it at once; otherwise the
    // running glide would pull the point away from the finger during the ten frames that follow.
    engine.runFrames(3, 0.05f);
    guidePoint->handleTouchToggled(control->position(), true);
    const Vector3 stopped = control->position();
    EXPECT_GT(stopped.x, 0.01f) << "part of the way";
    EXPECT_FALSE(guidePoint->movingToBone);
    engine.runFrames(10, 0.05f);
    EXPECT_EQ(control->position(), stopped);
}

TEST_F(IKGuidePointTest, ABodyGuidePointLowersAFastPlane) {
    // The effector type is left at its default here. A scale of 1 is lowered to 0.7 with one log
    // line, whereas 0.85 is left alone and logs nothing, so 0.7 is not a general upper limit.
    for (auto [scale, expected] : {std::pair{1.f, 0.7f}, std::pair{0.85f, 0.85f}}) {
        // The capture is shared by both rounds, so it is emptied to make the count belong to the
        // current one.
        log.clear();
        engine::GameObject* go = engine::GameObject::createInactive("BodyGuide", &level->transform());
        auto* plane = go->addComponent<TouchPlane>();
        plane->movementScale = scale;
        auto* body = go->addComponent<IKGuidePoint>();
        body->ik = rig;
        body->touchPlane = plane;
        go->setActive(true);
        engine.runFrames(2);
        EXPECT_FLOAT_EQ(plane->movementScale, expected) << scale;
        EXPECT_EQ(log.count("Lower movement scale for Body guide point"), scale == 1.f ? 1u : 0u) << scale;
    }
}

TEST_F(IKGuidePointTest, TheEndOfFrameReachCheckPullsBackOrLetsTheSnapperRefuseTheStep) {
    guidePoint->isTouchDown = true;
    control->setPosition({2, 1, 0});
    guidePoint->worldTouchPosition = {1.8f, 1, 0};
    guidePoint->deltaTouchStartPositionToControlPoint = {0, 0.2f, 0};
    // The check acts at the end of the frame, on the control point as it stands then. The finger
    // plus its stored offset is (1.8, 1.2, 0), so the pull goes along (1.8, 0.2) from the bone and
    // is cut to length 0.5: x becomes about 0.497 and y about 1.055.
    guidePoint->snapEffectorToBone(Vector3(0, 1, 0));
    engine.runFrames(1);
    EXPECT_NEAR(Vector3::distance(control->position(), hand->position()), 0.5f, 1e-4f);
    EXPECT_NEAR(control->position().x, 0.5f * 1.8f / std::sqrt(1.8f * 1.8f + 0.04f), 1e-4f)
        << "towards the finger plus its offset from the point";
    EXPECT_GT(control->position().y, 1.f);

    auto* rule = guidePoint->gameObject().addComponent<IKGuidePointMaintainMinimumDistanceCondition>();
    rule->maintainMinDistanceFromTransform = hand;
    rule->distance = 1;
    guidePoint->snapper = rule;
    control->setPosition({0.2f, 1, 0});
    // The point is within reach this time, but 0.2 from the bone breaks the minimum distance of 1.
    // It goes back to the argument, even though 0.3 is also too close: the rule judges the new
    // position, not the one it returns to.
    guidePoint->snapEffectorToBone(Vector3(0.3f, 1, 0));
    engine.runFrames(1);
    EXPECT_EQ(control->position(), Vector3(0.3f, 1, 0)) << "the refused step goes back";
    EXPECT_EQ(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position, Vector3(0.3f, 1, 0));
}

TEST_F(IKGuidePointTest, ResetClearsCompletionAndKeepsAPosedGuidePointReady) {
    auto record = measure(1, 0.2f);
    guidePoint->orientationProgresses = {record};
    guidePoint->snapToSolutionOnAutocomplete = false;
    ASSERT_TRUE(guidePoint->autocomplete(0.5f));
    // reset() works at once and keeps the guide point initialised, unlike startReset(). It empties
    // the list and also clears the record itself, so code still holding that record sees it
    // uninitialised.
    guidePoint->reset();
    EXPECT_FALSE(guidePoint->autocompleted);
    EXPECT_TRUE(guidePoint->isInitialized());
    EXPECT_TRUE(guidePoint->orientationProgresses.empty()) << "no container above: nothing is found again";
    EXPECT_FALSE(record->initialized);
}

TEST_F(IKGuidePointTest, AnEasedReadingNearTheTargetTakesTheLowerOfRawAndEased) {
    guidePoint->progressEase = engine::Ease::OutQuad;
    guidePoint->maxDistanceToTargetToPerformProgressEasing = 2;
    // The bone started 0.6 from its target and is now 0.25 away, so raw is about 0.417. The eased
    // value uses 0.25 over the adjusted distance of 1 and gives 1 - 0.75 * 0.75 = 0.4375, so raw
    // is the lower.
    guidePoint->orientationProgresses = {measure(0.6f, 0.25f)};
    const float raw = 0.25f / 0.6f;
    const float eased = engine::evaluate(engine::Ease::OutQuad, 0.25f);
    EXPECT_NEAR(guidePoint->getProgress(), std::min(raw, eased), 1e-5f);
    EXPECT_FLOAT_EQ(guidePoint->maxDistanceToTargetToPerformProgressEasing, 1)
        << "lowered to 0.6, raised to 1";
    // A distance of 0 switches to easing the raw ratio itself: 1 - 0.583 * 0.583 is about 0.66.
    // This is higher than raw, so no minimum is taken on this path.
    guidePoint->maxDistanceToTargetToPerformProgressEasing = 0;
    EXPECT_NEAR(guidePoint->getProgress(), engine::evaluate(engine::Ease::OutQuad, raw), 1e-5f)
        << "without a distance the whole reading is eased";
}

}  // namespace

TEST_F(IKGuidePointTest, TheSlowResetKeepsTheGuidePointUninitialisedForFiveFrames) {
    guidePoint->autocompleted = true;
    // Both flags drop inside the call, before a frame runs. Readiness returns only with the fourth
    // frame, so code that needs the guide point must check isInitialized() in between.
    guidePoint->startReset();
    EXPECT_FALSE(guidePoint->isInitialized());
    EXPECT_FALSE(guidePoint->autocompleted);
    engine.runFrames(3);
    EXPECT_FALSE(guidePoint->isInitialized())
        << "two frames, the search, two more frames, then the frame's end";
    engine.runFrames(1);
    EXPECT_TRUE(guidePoint->isInitialized());
}

TEST_F(IKGuidePointTest, SyncingTheControlPointWithTheBoneWaitsForTheEndOfTheFrame) {
    guidePoint->effectorPositionOffset = {0, 0.5f, 0};
    hand->setPosition({2, 1, 0});
    guidePoint->syncControlPointWithBone();
    EXPECT_EQ(control->position(), Vector3(0, 1, 0));
    engine.runFrames(1);
    // The control point stands at the bone minus the offset, (2, 1, 0) - (0, 0.5, 0) = (2, 0.5,
    // 0). The effector goes to the bone itself, and that call needs no frame.
    EXPECT_EQ(control->position(), Vector3(2, 0.5f, 0));
    guidePoint->syncEffectorWithBone();
    EXPECT_EQ(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position, Vector3(2, 1, 0));
}

TEST_F(IKGuidePointTest, ThePhysicsStepStillsTheControlPointsBodyAndWritesTheEffector) {
    auto* body = control->gameObject().addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    // The body was added after the guide point had been initialised, so the references are
    // gathered again to include it. Gravity is off so that falling adds no speed to the zeroes
    // expected below.
    guidePoint->initialieReferences();
    EXPECT_TRUE(guidePoint->isSyncingEffectorInUpdate());
    body->setVelocity({3, 0, 0});
    body->setAngularVelocity({0, 2, 0});
    control->setPosition({0.2f, 1, 0});
    engine.runFrames(2);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
    // A speed of 3 would have carried the point well past this tolerance, so the check also shows
    // that the velocity was removed before it moved the point.
    EXPECT_NEAR(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position.x, 0.2f, 1e-4f);
    EXPECT_FALSE(body->isKinematic());
    guidePoint->autocompleted = true;
    engine.runFrames(1);
    EXPECT_TRUE(body->isKinematic()) << "a completed point is held where its completion put it";
}

TEST_F(IKGuidePointTest, MakingATouchLineReplacesThePlaneOnTheGuidePointsObject) {
    auto* plane = guidePoint->gameObject().addComponent<TouchPlane>();
    guidePoint->replaceTouchPlane(plane);
    guidePoint->makeTouchLine();
    auto* line = dynamic_cast<TouchLine*>(guidePoint->touchPlane.get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(&line->gameObject(), &guidePoint->gameObject());
    EXPECT_EQ(line->controlPoint.get(), control);
    // The old plane is counted after a frame has passed. TouchLine is itself a TouchPlane, so the
    // one component left in the count is the line.
    engine.runFrames(1);
    EXPECT_EQ(guidePoint->gameObject().getComponents<TouchPlane>().size(), 1u) << "the old plane is gone";
}

TEST_F(IKGuidePointTest, JoiningATouchNeedsATouchDownOnThePlane) {
    EXPECT_FALSE(guidePoint->tryInitializeExistingTouchDown()) << "no plane";
    guidePoint->replaceTouchPlane(guidePoint->gameObject().addComponent<TouchPlane>());
    EXPECT_FALSE(guidePoint->tryInitializeExistingTouchDown()) << "no touch is down";
    // A try that fails for lack of a plane or a touch is not used up, so the guide point can still
    // join a later touch.
    EXPECT_FALSE(guidePoint->didTryToInitializeTouch);
}

TEST_F(IKGuidePointTest, ACompletedGuidePointKeepsWritingItsEffectorEveryFrame) {
    guidePoint->autocompleted = true;
    // One frame per position shows that completion does not freeze the effector: it keeps
    // following the control point, whatever moves it.
    for (float x : {0.3f, 0.6f, 0.9f}) {
        control->setPosition({x, 1, 0});
        engine.runFrames(1);
        EXPECT_NEAR(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position.x, x, 1e-5f) << x;
    }
}

namespace {

// The hand guide point seen by a main camera, with the level's input hub reporting the finger in pixels.
class IKGuidePointTouchDistanceTest : public IKGuidePointTest {
  protected:
    // The base constructor has already posed the hand, so the camera can be set at the hand's
    // height of 1, looking along z, which puts the control point in view.
    IKGuidePointTouchDistanceTest() {
        engine::Screen::setSize(1080, 1920);
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({0, 1, -10});
        hub = engine::GameObject::create("Input", &level->transform())->addComponent<Vimbel::InputManager>();
        level->inputManager = hub;
    }
    // The screen size is global state, so it is restored for tests that run afterwards.
    ~IKGuidePointTouchDistanceTest() override { engine::Screen::reset(); }

    // Puts the finger `pixels` to the right of the control point on screen and presses there.
    void pressAt(float pixels) {
        const Vector3 s = camera->worldToScreenPoint(control->position());
        const engine::Vector2 at{s.x + pixels, s.y};
        // The hub must know the finger before the guide point is told, because the pixel distance
        // comes from the hub. The world position passed next is the control point's own, so it
        // cannot be what makes a touch count as far.
        hub->handleTouch(0, at, engine::TouchPhase::Began);
        guidePoint->handleTouchToggled(control->position(), true);
    }
    // Ends the touch at the hub's last known place, so a finger moved in between is released where
    // it is and not back at the point.
    void release() {
        hub->handleTouch(0, hub->endTouch, engine::TouchPhase::Ended);
        guidePoint->handleTouchToggled(control->position(), false);
    }

    engine::Camera* camera = nullptr;
    Vimbel::InputManager* hub = nullptr;
};

TEST_F(IKGuidePointTouchDistanceTest, ATouchDownGrabsThePointOnlyWithinTheScreenDistance) {
    struct Case {
        float limit;
        float pixels;
        bool grabs;
    };
    // A limit of 0 means no limit, so even 900 pixels grabs. With 150, the cases at 149 and 151
    // pin the edge from both sides.
    const Case cases[] = {
        {0, 900, true}, {150, 0, true}, {150, 149, true}, {150, 151, false}, {150, 600, false}};
    for (const Case& c : cases) {
        guidePoint->touchDistanceToPointToMove = c.limit;
        guidePoint->isTouchDown = false;
        // A marker value no press here would produce, so an ignored touch can be recognised by its
        // leaving the offset untouched.
        guidePoint->deltaTouchStartPositionToControlPoint = Vector3(9, 9, 9);
        pressAt(c.pixels);
        EXPECT_NEAR(guidePoint->getTouchDistanceToControlPoint(), c.pixels, 0.05f)
            << c.limit << " " << c.pixels;
        EXPECT_EQ(guidePoint->isTouchDown, c.grabs) << c.limit << " " << c.pixels;
        EXPECT_EQ(guidePoint->deltaTouchStartPositionToControlPoint == Vector3(9, 9, 9), !c.grabs)
            << "an ignored touch records nothing: " << c.limit << " " << c.pixels;
        // Lifts finger 0 so that the next case begins a new touch.
        hub->handleTouch(0, hub->endTouch, engine::TouchPhase::Ended);
    }
}

TEST_F(IKGuidePointTouchDistanceTest, AFarTouchLeavesTheGlideHomeRunningAndANearOneStopsIt) {
    guidePoint->touchDistanceToPointToMove = 150;
    pressAt(20);
    ASSERT_TRUE(guidePoint->isTouchDown);
    control->setPosition({0.4f, 1, 0});
    release();
    ASSERT_TRUE(guidePoint->movingToBone);
    // Only 0.1 s of the half-second glide has passed, so it is still running when the far finger
    // lands. pressAt() measures from the point's current place, so 400 and 10 pixels hold although
    // the point is moving.
    engine.runFrames(2, 0.05f);
    pressAt(400);
    EXPECT_TRUE(guidePoint->movingToBone) << "the far finger is not this point's";
    EXPECT_FALSE(guidePoint->isTouchDown);
    hub->handleTouch(0, hub->endTouch, engine::TouchPhase::Ended);
    engine.runFrames(1, 0.05f);
    pressAt(10);
    EXPECT_FALSE(guidePoint->movingToBone);
    EXPECT_TRUE(guidePoint->isTouchDown);
}

TEST_F(IKGuidePointTouchDistanceTest, AReleaseFarFromThePointStillLetsGo) {
    guidePoint->touchDistanceToPointToMove = 150;
    pressAt(0);
    ASSERT_TRUE(guidePoint->isTouchDown);
    // The finger is now 500 pixels from where it pressed, far over the limit of 150. The limit
    // applies to grabbing; applied to the release too, it would leave the point held with no
    // finger down.
    hub->handleTouch(0, hub->endTouch + engine::Vector2(500, 0), engine::TouchPhase::Moved);
    control->setPosition({0.4f, 1, 0});
    release();
    EXPECT_FALSE(guidePoint->isTouchDown);
    EXPECT_TRUE(guidePoint->movingToBone) << "the release glides the point home wherever the finger is";
}

TEST_F(IKGuidePointTest, CompletionMovesTheControlPointUnderTheLevelRootByDefault) {
    control->setPosition({0.3f, 1.2f, 0});
    // The move to a new parent happens even when completion returns false for lack of measures.
    // With no parent given, the level's transform is used and stored in controlPointParent.
    EXPECT_FALSE(guidePoint->autocomplete(0.5f)) << "no measures";
    EXPECT_EQ(guidePoint->controlPointParent.get(), &level->transform());
    EXPECT_EQ(control->parent(), &level->transform());
    EXPECT_EQ(control->position(), Vector3(0.3f, 1.2f, 0)) << "it keeps its place in the world";
}

TEST_F(IKGuidePointTest, CompletionMovesTheControlPointUnderTheParentContentGives) {
    // The holder hangs from the hand bone, so after completion the control point is carried along
    // with the hand. A parent that is already set is not replaced by the level root.
    engine::Transform* holder = &engine::GameObject::create("Holder", hand)->transform();
    guidePoint->controlPointParent = holder;
    guidePoint->orientationProgresses = {measure(1, 0.1f)};
    EXPECT_TRUE(guidePoint->autocomplete(0.5f));
    EXPECT_EQ(guidePoint->controlPointParent.get(), holder);
    EXPECT_EQ(control->parent(), holder);
}

TEST_F(IKGuidePointTest, ARefusedCompletionLeavesTheControlPointWhereItHangs) {
    engine::Transform* before = control->parent();
    // A refusal comes before any side effect: neither the hierarchy nor controlPointParent has
    // changed.
    guidePoint->allowAutocomplete = false;
    EXPECT_FALSE(guidePoint->autocomplete(0.5f));
    EXPECT_EQ(control->parent(), before);
    EXPECT_EQ(guidePoint->controlPointParent.get(), nullptr);
}

}  // namespace

namespace {

TEST_F(IKGuidePointTest, AHiddenOrCompletedHandleIsNotTakenUpAgainButItsGlideStops) {
    for (bool completed : {false, true}) {
        // Each round tests one condition alone: the first a hidden handle that is not completed,
        // the second a completed one that is visible.
        guidePoint->hideGuidePointSprite = !completed;
        guidePoint->autocompleted = completed;
        guidePoint->isTouchDown = true;
        control->setPosition({0.4f, 1, 0});
        // The release is made with autocompleted off and the flag is put back afterwards, so in
        // both rounds a glide is already running when the next press arrives.
        guidePoint->autocompleted = false;
        guidePoint->handleTouchToggled(control->position(), false);
        guidePoint->autocompleted = completed;
        ASSERT_TRUE(guidePoint->movingToBone) << completed;
        guidePoint->deltaTouchStartPositionToControlPoint = Vector3(9, 9, 9);
        // The press does half its work: it stops the glide, but neither takes hold of the point
        // nor records a new offset.
        guidePoint->handleTouchToggled(Vector3(0, 1, 0), true);
        EXPECT_FALSE(guidePoint->movingToBone) << completed;
        EXPECT_FALSE(guidePoint->isTouchDown) << completed;
        EXPECT_EQ(guidePoint->deltaTouchStartPositionToControlPoint, Vector3(9, 9, 9)) << completed;
    }
}

TEST_F(IKGuidePointTest, TheAssociatedBoneIsTheHumanBoneOfTheEffector) {
    EXPECT_EQ(guidePoint->getAssociatedBone(), engine::HumanBodyBones::LeftHand);
    // The effector and the human bone can carry different names, so the mapping is checked with a
    // thigh, which answers as the upper leg.
    guidePoint->effectorType = FullBodyBipedEffector::RightThigh;
    EXPECT_EQ(guidePoint->getAssociatedBone(), engine::HumanBodyBones::RightUpperLeg);
}

TEST_F(IKGuidePointTest, MovingTheOriginalPositionShiftsTheBoundarySphere) {
    guidePoint->setBoundaryRadius(1);
    // The centre moves from (0, 1, 0) to (2, 1, 0). The point's old place is now 2 away, so with
    // radius 1 it is brought to (1, 1, 0).
    guidePoint->moveOriginalPosition({2, 0, 0});
    EXPECT_EQ(guidePoint->originalPosition, Vector3(2, 1, 0));
    EXPECT_EQ(guidePoint->snapToBounds(Vector3(0, 1, 0)), Vector3(1, 1, 0));
    guidePoint->doNotAllowColoringGreenBasedOnProgress();
    EXPECT_FALSE(guidePoint->allowColoringGreenBasedOnProgress());
}

}  // namespace

namespace {

TEST_F(IKGuidePointTest, PosingAgainPutsThePointOnTheMovedBoneAtOnceOrAtTheEndOfTheSecondFrame) {
    hand->setPosition({1, 1, 0});
    // With false, the control point, original position and effector are all updated before the
    // call returns. With true, the old pose stays through one whole frame and changes with the
    // second, so callers must not read the new pose straight away.
    guidePoint->poseToAnimation(false);
    EXPECT_EQ(control->position(), Vector3(1, 1, 0));
    EXPECT_EQ(guidePoint->originalPosition, Vector3(1, 1, 0));
    EXPECT_EQ(rig->solver.getEffector(FullBodyBipedEffector::LeftHand).position, Vector3(1, 1, 0));

    hand->setPosition({2, 1, 0});
    guidePoint->poseToAnimation(true);
    engine.runFrames(1);
    EXPECT_EQ(control->position(), Vector3(1, 1, 0)) << "still waiting";
    engine.runFrames(1);
    EXPECT_EQ(control->position(), Vector3(2, 1, 0));
    EXPECT_EQ(guidePoint->originalPosition, Vector3(2, 1, 0));

    // On an inactive object even the immediate form does nothing, so the point keeps its earlier
    // pose at x = 2 although the bone has moved to 3.
    guidePoint->gameObject().setActive(false);
    hand->setPosition({3, 1, 0});
    guidePoint->poseToAnimation(false);
    EXPECT_EQ(control->position(), Vector3(2, 1, 0)) << "an inactive guide point is not posed";
}

}  // namespace
