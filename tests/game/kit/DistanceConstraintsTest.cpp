/*
 * Checks components that hold a distance, a midpoint, a rotation or a light's yaw, each by moving
 * objects and stepping the engine. Most tests follow one pattern: a first step lets the component
 * see the starting positions, then the test moves an object, steps again and compares the result.
 * The update moment is part of what is tested, since the same constraint can act in the frame
 * update, at the end of the frame or not at all. Tests that loop over cases destroy their objects
 * after each pass, because the engine lives as long as the fixture.
 */
#include "game/kit/DistanceConstraints.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/task/task.h"
#include "engine/time/time.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using UpdateType = CameraMultiTarget::UpdateType;

// Compares each axis on its own, so a failure names the axis that is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class DistanceConstraintsTest : public ::testing::Test {
  protected:
    engine::Transform* object(const char* name, Vector3 position = {}) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->transform().setPosition(position);
        return &o->transform();
    }
    // A minimum-distance constraint of 2 between A at x = 3 and B at the origin, after one step.
    KeepMinimumDistanceBetweenObject* minimumPair(UpdateType moment = UpdateType::Update) {
        a = object("A", {3, 0, 0});
        b = object("B");
        auto* keep = object("Keep")->gameObject().addComponent<KeepMinimumDistanceBetweenObject>();
        keep->objectA = a;
        keep->objectB = b;
        keep->minDistance = 2;
        keep->updateType = moment;
        return keep;
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Transform* a = nullptr;
    engine::Transform* b = nullptr;
};

TEST_F(DistanceConstraintsTest, TheMinimumDistanceCorrectsTheObjectItsSettingsChoose) {
    struct Case {
        const char* name;
        bool movedObjectMovesBack;
        bool snapBack;
        Vector3 aAfter, bAfter;
    };
    // In each case A jumps from x = 3 to x = 1 with B at 0, which leaves a distance of 1 where 2
    // is required. The missing 1 is given to A (1 to 2), or to B (0 to -1), or A returns to its
    // recorded x = 3.
    const Case cases[] = {
        {"the mover is put back at the limit", true, false, {2, 0, 0}, {0, 0, 0}},
        {"the one that held still is pushed away", false, false, {1, 0, 0}, {-1, 0, 0}},
        {"the mover snaps back to where it was", true, true, {3, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeepMinimumDistanceBetweenObject* keep = minimumPair();
        keep->movedObjectMovesBack = c.movedObjectMovesBack;
        keep->snapBackToPreviousPosition = c.snapBack;
        engine.step(0.02f);  // records both positions
        a->setPosition({1, 0, 0});
        engine.step(0.02f);
        expectNear(a->position(), c.aAfter);
        expectNear(b->position(), c.bAfter);
        expectNear(keep->lastPositionObjectA, {1, 0, 0});  // where it broke the limit
        // Each pass makes its own A, B and Keep. A constraint left over from an earlier pass would
        // go on running in the later steps.
        for (engine::Transform* t : {a, b, &keep->transform()})
            engine::destroyImmediate(&t->gameObject());
    }
}

TEST_F(DistanceConstraintsTest, EnabledAgainAndAgainTheEndOfFrameConstraintRunsOneTask) {
    KeepMinimumDistanceBetweenObject* keep = minimumPair(UpdateType::EndOfFrame);
    for (int k = 0; k < 5; ++k) {  // five enables with the end-of-frame moment
        keep->setEnabled(false);
        keep->setEnabled(true);
    }
    // Each enable may start an end-of-frame task, so disabling has to end the one before. Without
    // that the count would grow with each round of the loop.
    EXPECT_EQ(engine.subsystem<engine::TaskScheduler>().runningCount(), 1u);
    engine.step(0.02f);
    a->setPosition({1, 0, 0});
    engine.step(0.02f);
    // The one task left still does its work: A at x = 1 is put back to the limit of 2 from B.
    expectNear(a->position(), {2, 0, 0});
}

TEST_F(DistanceConstraintsTest, AConstraintAtTheAfterUpdatesMomentNeverActs) {
    KeepMinimumDistanceBetweenObject* keep = minimumPair(UpdateType::LateUpdate);
    engine.step(0.02f);
    a->setPosition({1, 0, 0});
    engine.step(0.02f);
    expectNear(a->position(), {1, 0, 0});
    // The positions are not even recorded: A stood at x = 3 and then at x = 1, yet the field keeps
    // its zero value.
    EXPECT_EQ(keep->lastPositionObjectA, Vector3{});
}

TEST_F(DistanceConstraintsTest, TheMaximumDistanceActsOnlyWhileEnabled) {
    for (UpdateType moment : {UpdateType::Update, UpdateType::EndOfFrame}) {
        SCOPED_TRACE(int(moment));
        a = object("A");
        b = object("B", {1, 0, 0});
        auto* limit = object("Limit")->gameObject().addComponent<LimitDistanceBetweenObjects>();
        limit->objectA = a;
        limit->objectB = b;
        limit->maxDistance = 2;
        limit->updateType = moment;
        engine.step(0.02f);

        limit->setEnabled(false);
        b->setPosition({5, 0, 0});
        // Several frames are run so that an end-of-frame task which outlived the disabling would
        // show itself by pulling B back.
        engine.runFrames(3, 0.02f);
        expectNear(b->position(), {5, 0, 0});

        limit->setEnabled(true);
        // One step after enabling is enough. A stayed at 0 while B went from 1 to 5, so B is the
        // one corrected, to the maximum distance of 2.
        engine.step(0.02f);
        expectNear(b->position(), {2, 0, 0});  // B moved more: it is pulled back
        for (engine::Transform* t : {a, b, &limit->transform()})
            engine::destroyImmediate(&t->gameObject());
    }
}

TEST_F(DistanceConstraintsTest, TheMidpointKeepsTheTargetsStartingOffsetAtEitherMoment) {
    for (bool endOfFrame : {false, true}) {
        SCOPED_TRACE(endOfFrame);
        a = object("A");
        b = object("B", {2, 0, 0});
        engine::Transform* target = object("Target", {1, 1, 0});
        auto* keep = target->gameObject().addComponent<KeepTransformBetweenTwoTransforms>();
        keep->target = target;
        keep->betweenA = a;
        keep->betweenB = b;
        keep->preserveOriginalOffset = true;
        keep->endOfFrame = endOfFrame;
        // This step has to come before the ends move, because it shows the component the starting
        // layout: the midpoint is (1, 0, 0) and the target (1, 1, 0), so the offset to keep is (0,
        // 1, 0).
        engine.step(0.02f);
        a->setPosition({2, 0, 2});
        b->setPosition({4, 4, 2});
        engine.step(0.02f);
        expectNear(target->position(), {3, 3, 2});  // 1 above the midpoint (3, 2, 2)
        for (engine::Transform* t : {a, b, target})
            engine::destroyImmediate(&t->gameObject());
    }
}

// Turns its object a little every frame, in the frame update.
class Spinner : public engine::Behaviour {
    PP_TYPE_INLINE(Spinner, engine::Behaviour)
  protected:
    void update() override { transform().rotate(Vector3{10, 25, 0}); }
};

// The spinner sits on the held object and the holder on another, so the hold has to win over a
// turn made in the same frame's update.
TEST_F(DistanceConstraintsTest, MaintainRotationHoldsItsTargetWhateverTurnedItEarlierInTheFrame) {
    engine::Transform* held = object("Held");
    held->gameObject().addComponent<Spinner>();
    auto* maintain = object("Holder")->gameObject().addComponent<MaintainRotation>();
    maintain->rotation = {0, 90, 0};
    maintain->optionalTransform = held;
    // The fields were set after the component was added to an active object. Turning it off and on
    // gives it an enable that sees them.
    maintain->setEnabled(false);
    maintain->setEnabled(true);
    for (int frame = 0; frame < 3; ++frame) {
        engine.step(0.02f);
        // Checked after each frame, not just the last. One turn of the spinner is many degrees, so
        // a hold applied before the spin would miss the 0.05 degree limit at once.
        EXPECT_LT(Quaternion::angle(held->rotation(), Quaternion::euler(0, 90, 0)), 0.05f);
    }
}

TEST_F(DistanceConstraintsTest, TheLightTakesTheCameraRigsYawAndKeepsItsPitchAndRoll) {
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->tag = "MainCamera";
    camera->addComponent<engine::Camera>();
    auto* rig = camera->addComponent<CameraMultiTarget>();
    rig->yaw = 40;
    engine::GameObject* lightObject = engine::GameObject::create("Light");
    lightObject->transform().setRotation(Quaternion::euler(30, 0, 10));
    auto* facing = engine::GameObject::create("Facing")->addComponent<KeepLightFacingAwayFromCamera>();
    facing->light = lightObject->addComponent<engine::Light>();
    engine.step(0.02f);
    // The test never assigns the rig, so the component has found it by itself by the end of the
    // first step.
    EXPECT_EQ(facing->cameraMultiTarget.get(), rig);
    // Only the middle angle follows the rig: it goes from 0 to 40 and later to 200, while the 30
    // and 10 of the light's own rotation stay.
    expectNear(lightObject->transform().eulerAngles(), {30, 40, 10});
    rig->yaw = 200;
    engine.step(0.02f);
    expectNear(lightObject->transform().eulerAngles(), {30, 200, 10});
}

}  // namespace
