/*
 * Tests behaviours that rotate objects: constant spin, wheels driven by movement, turning towards
 * a direction of travel, a camera or a target, a rotation tween, and handing a child's pose to its
 * parent. The tests move transforms by hand, step the engine with known frame times and compare
 * the resulting rotations. Many set up tilted parents, so that mixing up local and world space
 * gives a visibly wrong result. Several components need one step to record a starting position
 * before a movement counts.
 */
#include "game/util/RotateBehaviours.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
// Compares by the angle between the rotations, since one orientation can have several Euler
// triples, such as 0 and 360 degrees.
void expectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quaternion::angle(actual, expected), 0.05f)
        << "got " << actual.eulerAngles().x << ", " << actual.eulerAngles().y << ", "
        << actual.eulerAngles().z;
}

class RotateBehavioursTest : public ::testing::Test {
  protected:
    // The position is local, so it is relative to the parent when one is given.
    engine::Transform* object(const char* name, Vector3 position = {}, engine::Transform* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::create(name, parent);
        o->transform().setLocalPosition(position);
        return &o->transform();
    }
    template <class T>
    T* add(engine::Transform* on) {
        return on->gameObject().addComponent<T>();
    }
    // Counts log lines and not occurrences, so a line that holds the text twice counts once.
    int linesContaining(const char* text) const {
        int count = 0;
        for (const auto& line : log.texts())
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(RotateBehavioursTest, RotateConstantlyTurnsAboutItsOwnUpAxisAtItsRateTimesTheMultiplier) {
    struct Case {
        bool localSpace;
        float multiplier;
    };
    for (const Case c : {Case{false, 1}, Case{true, 1}, Case{false, 2}, Case{true, 2}}) {
        SCOPED_TRACE(std::string(c.localSpace ? "local" : "world") + " x" + std::to_string(c.multiplier));
        engine::Transform* parent = object("Parent");
        // With the parent tilted about z and the object about x, the object's own up axis matches
        // neither the world's nor the parent's.
        parent->setRotation(Quaternion::euler(0, 0, 40));
        engine::Transform* spun = object("Spun", {}, parent);
        spun->setLocalRotation(Quaternion::euler(30, 0, 0));
        const Quaternion startWorld = spun->rotation();
        const Quaternion startLocal = spun->localRotation();
        auto* rotate = add<RotateConstantly>(spun);
        rotate->target = spun;
        rotate->angleDelta = {0, 90, 0};
        rotate->localSpace = c.localSpace;
        rotate->setMultiplier(c.multiplier);
        // Ten frames of 0.1 s make one second, so the turn equals the rate of 90 degrees times the
        // multiplier.
        engine.runFrames(10, 0.1f);
        // Multiplied on the right, the turn is about the object's own axis. Both branches below
        // describe the same motion, measured once against the parent and once against the world.
        const Quaternion turn = Quaternion::euler(0, 90 * c.multiplier, 0);
        if (c.localSpace)
            expectSameRotation(spun->localRotation(), startLocal * turn);
        else
            expectSameRotation(spun->rotation(), startWorld * turn);
        // Removes the objects at once, so that no spinner from one case is still running in the
        // next.
        engine::destroyImmediate(&parent->gameObject());
    }
}

TEST_F(RotateBehavioursTest, RotateWithMovementTurnsAFullTurnPerCircumferenceAndBackwardsTheOtherWay) {
    engine::Transform* cart = object("Cart");
    engine::Transform* wheel = object("Wheel", {}, cart);
    auto* rolling = add<RotateWithMovement>(wheel);
    rolling->target = cart;
    rolling->wheelRadius = 0.5f;
    engine.step(0.1f);  // start: the cart's position recorded
    // A quarter of the circumference, 2 x PI x 0.5 / 4 or about 0.785, which should turn the wheel
    // by 90 degrees.
    const float quarter = 2 * engine::mathf::PI * 0.5f / 4;

    for (int k = 1; k <= 4; ++k) {
        // The wheel is a child of the cart and moves with it, so its local rotation shows the
        // rolling alone.
        cart->setPosition({0, 0, k * quarter});  // along the cart's forward axis
        engine.step(0.1f);
        expectSameRotation(wheel->localRotation(), Quaternion::euler(90.0f * float(k), 0, 0));
    }
    expectSameRotation(wheel->localRotation(), Quaternion::identity());  // 360 degrees in all
    // One quarter back from the full turn, so the wheel ends at 360 - 90, which is the same as
    // -90.
    cart->setPosition({0, 0, 3 * quarter});                              // backwards
    engine.step(0.1f);
    expectSameRotation(wheel->localRotation(), Quaternion::euler(-90, 0, 0));
    EXPECT_EQ(rolling->directionMultiplier, -1.0f);
}

TEST_F(RotateBehavioursTest, AWheelWithoutARadiusIsLoggedOnceAndStaysStill) {
    engine::Transform* cart = object("Cart");
    engine::Transform* wheel = object("Wheel", {}, cart);
    auto* rolling = add<RotateWithMovement>(wheel);
    rolling->target = cart;
    // The turn is the distance divided by the circumference, which has no value for a radius of 0.
    rolling->wheelRadius = 0;
    for (int k = 1; k <= 3; ++k) {
        cart->setPosition({0, 0, float(k)});
        engine.step(0.1f);
    }
    expectSameRotation(wheel->localRotation(), Quaternion::identity());
    // The cart moves in three frames, but the error must not be repeated in each of them.
    EXPECT_EQ(linesContaining("wheelRadius must be above 0"), 1);
}

TEST_F(RotateBehavioursTest, AWheelWhoseTargetPassesThroughTheOriginStillTurnsOnItsNextMove) {
    engine::Transform* wheel = object("Wheel", {1, 0, 0});
    auto* rolling = add<RotateWheelAccordingToMovement>(wheel);
    rolling->rotation = {0, 0, 10};  // degrees per unit moved
    engine.step(0.1f);               // the first movement (from nothing recorded) only records
    expectSameRotation(wheel->localRotation(), Quaternion::identity());
    // The origin is a valid recorded position. If it were taken for nothing recorded, the next
    // move would be swallowed and the wheel would stay at 10 degrees instead of reaching 20.
    wheel->setPosition({0, 0, 0});
    engine.step(0.1f);
    expectSameRotation(wheel->localRotation(), Quaternion::euler(0, 0, 10));
    wheel->setPosition({-1, 0, 0});
    engine.step(0.1f);
    expectSameRotation(wheel->localRotation(), Quaternion::euler(0, 0, 20));
}

// Gives the walker tests an OrientToMovement whose target is its own object. Movement goes through
// walk(), which moves the walker by hand and steps one frame of 1/60 s.
class OrientToMovementTest : public RotateBehavioursTest {
  protected:
    void SetUp() override {
        walker = object("Walker");
        orient = add<OrientToMovement>(walker);
        orient->target = walker;
        engine.runSeconds(0.5f, kDt);  // well past the first quarter second of the game
    }
    // Moves the walker 0.1 along x and runs one frame; true when it turned.
    bool walk(float distance = 0.1f) {
        // A distance of 0 makes a quiet step. The small limit on the angle keeps rounding from
        // counting as a turn.
        const Quaternion before = walker->rotation();
        walker->setPosition(walker->position() + Vector3{distance, 0, 0});
        engine.step(kDt);
        return Quaternion::angle(before, walker->rotation()) > 0.01f;
    }

    static constexpr float kDt = 1.f / 60.f;
    engine::Transform* walker = nullptr;
    OrientToMovement* orient = nullptr;
};

TEST_F(OrientToMovementTest, ItTurnsOnceTheMovementAddsUpPastTheThreshold) {
    // Movements below the threshold are added up and not dropped, so two steps of 0.1 turn the
    // walker where one does not.
    EXPECT_FALSE(walk()) << "0.1 is below the 0.15 threshold";
    EXPECT_TRUE(walk()) << "0.2 added up";
    EXPECT_TRUE(orient->moving);
    // 80 % of the turn from forward (+z) towards +x.
    expectSameRotation(walker->rotation(),
                       Quaternion::lerp(Quaternion::identity(), Quaternion::lookRotation({1, 0, 0}), 0.8f));
}

TEST_F(OrientToMovementTest, AMovementEndsOnlyAtAQuietStepMoreThanAQuarterSecondAfterItBegan) {
    walk();
    ASSERT_TRUE(walk());
    const float began = engine::Time::time();
    // The stamp is set when a movement begins and again when it ends, as the last check shows.
    EXPECT_FLOAT_EQ(orient->movingChangeTimestamp, began);
    // The last pass starts at 14 frames, about 0.233 s, and ends at 15 frames, 0.25 s. That is not
    // yet more than a quarter second, so the movement must still hold.
    while (engine::Time::time() - began < 0.24f) {
        walk(0);
        ASSERT_TRUE(orient->moving) << "quiet at " << engine::Time::time() - began << " s";
    }
    // Three more frames reach 0.3 s, past the limit, and the first quiet step beyond it ends the
    // movement.
    for (int frame = 0; frame < 3; ++frame)
        walk(0);
    EXPECT_FALSE(orient->moving);
    EXPECT_GT(orient->movingChangeTimestamp, began + 0.25f);
}

TEST_F(OrientToMovementTest, AtTheEndOfFrameMomentItNeverActs) {
    orient->updateType = SmoothFollowTransform::UpdateType::EndOfFrame;
    EXPECT_FALSE(walk());
    // Together with the step before this makes 0.2, which would be enough to turn at another
    // update moment.
    EXPECT_FALSE(walk());
    EXPECT_FALSE(orient->moving);
}

TEST_F(RotateBehavioursTest, FacingKeepsTheAxesWhoseFlagIsSet) {
    engine::GameObject* cameraObject = engine::GameObject::create("Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->addComponent<engine::Camera>();
    cameraObject->transform().setPosition({10, 10, 0});  // 45 degrees up, towards +x

    engine::Transform* facer = object("Facer");
    facer->setRotation(Quaternion::euler(20, 0, 0));
    auto* face = add<FaceCamera>(facer);
    // A set flag keeps the object's own Euler angle: the pitch stays at 20 instead of tilting up
    // to the camera, while the yaw turns to 90.
    face->ignoredAxis = {true, false, false};
    engine.step(0.1f);
    expectNear(facer->eulerAngles(), {20, 90, 0}, 0.05f);

    engine::Transform* turner = object("Turner", {0, 0, 0});
    auto* toTarget = add<RotateToFaceTarget>(turner);
    toTarget->targetToFace = object("Target", {0, 5, 3});  // above and ahead
    toTarget->rotatedObject = turner;
    toTarget->rotateConstantlyInUpdate = true;
    // Here the flag works on the direction and not on the angle: dropping y from (0, 5, 3) leaves
    // (0, 0, 3), so the object faces straight ahead. Keep the two meanings apart when changing
    // either component.
    toTarget->ignoreAxis = {false, true, false};
    engine.step(0.1f);
    expectSameRotation(turner->rotation(), Quaternion::identity());  // level, facing +z
    toTarget->ignoreAxis = {};
    engine.step(0.1f);
    // With the height counted again, the target is about 59 degrees up, since atan(5 / 3) is about
    // 59.
    EXPECT_GT(Quaternion::angle(turner->rotation(), Quaternion::identity()), 30.0f) << "it pitches up";
}

TEST_F(RotateBehavioursTest, RotateToInLocalSpaceGivesTheObjectsLocalRotationTheReferencesWorldRotation) {
    engine::Transform* referenceParent = object("ReferenceParent");
    // Both parents are turned, so the reference's world rotation differs from its local one, and
    // so does that of the turned object.
    referenceParent->setRotation(Quaternion::euler(0, 45, 0));
    engine::Transform* reference = object("Reference", {}, referenceParent);
    reference->setLocalRotation(Quaternion::euler(20, 0, 0));
    engine::Transform* turnedParent = object("TurnedParent");
    turnedParent->setRotation(Quaternion::euler(0, 0, 30));
    engine::Transform* turned = object("Turned", {}, turnedParent);

    // Kept inactive until the fields are set, so the tween starts with the right target, space and
    // duration.
    engine::GameObject* host = engine::GameObject::createInactive("RotateTo");
    auto* rotateTo = host->addComponent<RotateTo>();
    rotateTo->rotatedObject = turned;
    rotateTo->optionalTarget = reference;
    rotateTo->localSpace = true;
    rotateTo->duration = 0.2f;
    host->setActive(true);
    engine.runSeconds(0.3f, 0.02f);
    expectSameRotation(turned->localRotation(), reference->rotation());
    // The tween finished at 0.2 s but stays in the list until killTween() clears it.
    EXPECT_EQ(rotateTo->tweens.size(), 1u);
    rotateTo->killTween();
    EXPECT_TRUE(rotateTo->tweens.empty());
}

TEST_F(RotateBehavioursTest, TransferOrientationToParentLeavesTheChildsWorldPoseUnchanged) {
    engine::Transform* parent = object("Parent", {1, 2, 3});
    parent->setRotation(Quaternion::euler(0, 30, 0));
    engine::Transform* child = object("Child", {0, 1, 2}, parent);
    child->setLocalRotation(Quaternion::euler(10, 20, 0));
    // Taken before the transfer, because both the child and the parent are compared with this
    // pose.
    const Vector3 position = child->position();
    const Quaternion rotation = child->rotation();

    auto* transfer = object("Transfer")->gameObject().addComponent<TransferOrientationToParent>();
    transfer->child = child;
    // The component was already enabled when it was added, before it had a child. Switching it off
    // and on makes the transfer run again with the child set.
    transfer->setEnabled(false);
    transfer->setEnabled(true);
    expectNear(child->position(), position);
    expectSameRotation(child->rotation(), rotation);
    // The parent takes over the child's old world pose, so the child ends with no local offset
    // from it.
    expectNear(parent->position(), position);
    expectSameRotation(parent->rotation(), rotation);
    expectNear(child->localPosition(), {0, 0, 0});
}

}  // namespace
