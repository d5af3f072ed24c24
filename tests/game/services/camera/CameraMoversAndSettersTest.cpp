/*
 * Exercises the small components that move, set or restore single values of the rig and the
 * camera. A test builds each component on an inactive object, fills in its fields and then
 * activates the object, so that enabling sees the finished setup; deactivating the object tests
 * what is put back. Some components act within the activation itself, others need a frame, a delay
 * or a tween, which is why some checks follow at once and others after a number of frames. With
 * 0.02 s per frame, 0.1 s takes five frames, and the tests usually run one more to let the
 * component start. The rig is shared by the whole test, so values left by one component are the
 * starting point of the next.
 */
#include "game/services/camera/CameraMoversAndSetters.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using gametest::CameraRigTest;

// The rig stands still (disabled) so that only the components under test change it.
class CameraSetterTest : public CameraRigTest {
  protected:
    CameraSetterTest() { rig->setEnabled(false); }

    // A component on an inactive object, to be set up and then activated.
    template <class T>
    T* setter(const char* name = "Setter") {
        return engine::GameObject::createInactive(name)->template addComponent<T>();
    }
    template <class T>
    static void enable(T* c) {
        c->gameObject().setActive(true);
    }
    template <class T>
    static void disable(T* c) {
        c->gameObject().setActive(false);
    }
};

TEST_F(CameraSetterTest, AYawMoveDisabledHalfwayGoesBackAndStops) {
    rig->yaw = 30;
    auto* move = setter<MoveYawTo>();
    move->targetYaw = 90;
    move->duration = 1;
    move->ease = engine::Ease::Linear;
    move->restoreOnDisable = true;
    enable(move);
    // Initializing by hand starts the move now, so that the 25 frames below are exactly half of
    // its second: 30 + 60 / 2 = 60.
    move->forceInitialize();
    frames(25);
    EXPECT_NEAR(rig->yaw, 60, 0.5f);
    // The old yaw comes back during the deactivation, and the 30 frames after it show that the
    // tween is gone too.
    disable(move);
    EXPECT_FLOAT_EQ(rig->yaw, 30);
    frames(30);
    EXPECT_FLOAT_EQ(rig->yaw, 30);
}

TEST_F(CameraSetterTest, AYawMoveOnAnInactiveObjectDoesNotMove) {
    rig->yaw = 30;
    auto* move = setter<MoveYawTo>();
    move->targetYaw = 90;
    move->restoreOnDisable = true;
    // Initializing by hand must not start the move while the object is inactive.
    move->forceInitialize();
    frames(3);
    EXPECT_FLOAT_EQ(rig->yaw, 30);
}

TEST_F(CameraSetterTest, APitchMoveOfZeroOnlyRemembersTheRig) {
    rig->pitch = 10;
    auto* move = setter<MovePitchBy>();
    move->movePitchBy(5);  // before it moved it knows no rig
    EXPECT_FLOAT_EQ(rig->pitch, 10);
    // With moveBy left at 0, enabling changes no angle but stores the rig in cameraTarget, and
    // from then on movePitchBy has something to act on.
    enable(move);
    frames(5);
    EXPECT_FLOAT_EQ(rig->pitch, 10);
    EXPECT_EQ(move->cameraTarget.get(), rig);
    move->movePitchBy(5);
    EXPECT_FLOAT_EQ(rig->pitch, 15);

    auto* tilt = setter<MovePitchBy>();
    tilt->moveBy = -10;
    tilt->duration = 0.2f;
    enable(tilt);
    // The tween lasts ten frames and starts after one. It turns the pitch from the 15 left above
    // to 5.
    frames(11);
    EXPECT_FLOAT_EQ(rig->pitch, 5);
    disable(tilt);  // the tween was never kept: nothing to stop
}

TEST_F(CameraSetterTest, AYawMoveByWaitsForTwoFrameEndsEitherWay) {
    for (const bool waitForEndOfFrame : {false, true}) {
        rig->yaw = 0;
        auto* move = setter<MoveYawBy>();
        move->moveBy = 20;
        move->waitForEndOfFrame = waitForEndOfFrame;
        enable(move);
        frames(1);
        EXPECT_EQ(move->cameraTarget.get(), nullptr) << waitForEndOfFrame;
        // The rig is found at the end of the second frame, but the yaw is not changed before the
        // third, whichever way the flag is set.
        frames(1);
        EXPECT_EQ(move->cameraTarget.get(), rig) << waitForEndOfFrame;
        EXPECT_FLOAT_EQ(rig->yaw, 0) << waitForEndOfFrame;
        frames(1);
        EXPECT_FLOAT_EQ(rig->yaw, 20) << waitForEndOfFrame;
        move->moveYawBy(5);
        EXPECT_FLOAT_EQ(rig->yaw, 25);
        // Without this the mover of the first pass would still exist during the second.
        engine::destroyImmediate(&move->gameObject());
    }
}

TEST_F(CameraSetterTest, ContainedYawsStayWithinOneTurn) {
    struct Row {
        float yaw, contained;
    };
    // The range is closed at both ends. 725 loses two turns and gives 5, and -10 gains one and
    // gives 350, but 720 ends at 360 and not at 0, while -360 ends at 0.
    for (const Row row : {Row{725, 5}, {-10, 350}, {720, 360}, {360, 360}, {-360, 0}, {0, 0}, {180, 180}})
        EXPECT_FLOAT_EQ(ContainCameraYaw::containedYaw(row.yaw), row.contained) << row.yaw;
    // At this size neighbouring floats lie much further apart than 360, so the exact angle has no
    // meaning and just the range is checked. Taking off one turn at a time would never get there.
    const float huge = ContainCameraYaw::containedYaw(1e30f);
    EXPECT_GE(huge, 0);
    EXPECT_LE(huge, 360);
    // Infinity has no remainder, so it needs its own result of 0; a NaN would otherwise reach the
    // rig.
    EXPECT_FLOAT_EQ(ContainCameraYaw::containedYaw(std::numeric_limits<float>::infinity()), 0);

    rig->yaw = -10;
    enable(setter<ContainCameraYaw>());
    EXPECT_FLOAT_EQ(rig->yaw, 350);
}

TEST_F(CameraSetterTest, TheCameraJumpsToItsFramingOnlyWhenMoreThanTwentyAway) {
    rig->setTargets({engine::Handle<engine::GameObject>(target({0, 0, 10}))});
    // The framing exists because the rig has a target; it is computed on request, even with the
    // rig disabled.
    const PositionAndRotation framing = *rig->targetPositionAndRotation();
    // The limit itself does not count as far: at 20 the camera stays, at 20.5 it jumps.
    for (const float away : {20.0f, 20.5f}) {
        const engine::Vector3 start = framing.position + engine::Vector3{0, away, 0};
        cameraTransform().setPosition(start);
        auto* orient = setter<OrientCameraImmediatelyWhenFar>();
        enable(orient);
        EXPECT_EQ(cameraTransform().position(), start) << away;  // not before the end of the frame
        frames(1);
        EXPECT_EQ(cameraTransform().position(), away > 20 ? framing.position : start) << away;
        engine::destroyImmediate(&orient->gameObject());
    }
}

TEST_F(CameraSetterTest, PaddingsAreSetByFlagAndAddedPerEnabling) {
    rig->paddingLeft = 1;
    rig->paddingUp = 1;
    auto* set = setter<SetCameraPadding>();
    // A padding is written just where its flag is raised. The 9s for left and down have no flag,
    // so they are ignored and a single tween is made.
    set->setUp = true;
    set->paddingUp = 4;
    set->paddingLeft = 9;
    set->paddingDown = 9;
    set->duration = 0.1f;
    enable(set);
    frames(6);
    EXPECT_FLOAT_EQ(rig->paddingUp, 4);
    EXPECT_FLOAT_EQ(rig->paddingLeft, 1);
    EXPECT_FLOAT_EQ(rig->paddingDown, 0);
    EXPECT_EQ(set->tweens.size(), 1u);

    auto* add = setter<AddCameraPadding>();
    add->paddingLeft = 2;
    add->paddingRight = 0.5f;
    add->duration = 0.1f;
    // Each enabling adds the amounts again: left goes 1, 3, 5 and right 0, 0.5, 1. Six frames let
    // the tween of 0.1 s finish before the component is disabled.
    for (int enabling = 0; enabling < 2; ++enabling) {
        enable(add);
        frames(6);
        disable(add);
    }
    EXPECT_FLOAT_EQ(rig->paddingLeft, 5);
    EXPECT_FLOAT_EQ(rig->paddingRight, 1);
    EXPECT_FLOAT_EQ(rig->paddingUp, 4);
}

TEST_F(CameraSetterTest, AKilledPaddingTweenStopsWhereItStands) {
    auto* set = setter<SetCameraPadding>();
    set->setRight = true;
    set->paddingRight = 10;
    set->duration = 1;
    set->killTweenOnDisable = true;
    enable(set);
    frames(25);
    disable(set);
    // The bounds are wide because the value halfway depends on the easing. What matters is that it
    // is neither 0 nor 10 and then stays the same.
    const float reached = rig->paddingRight;
    EXPECT_GT(reached, 1);
    EXPECT_LT(reached, 9);
    frames(50);
    EXPECT_FLOAT_EQ(rig->paddingRight, reached);
    EXPECT_TRUE(set->tweens.empty());
}

TEST_F(CameraSetterTest, TheSmoothTimeIsSetAtOnceOrAfterItsDelayInGameTime) {
    rig->moveSmoothTime = 0.19f;
    auto* now = setter<SetCameraSmoothTime>();
    now->smoothTime = 0.5f;
    enable(now);
    // Without a delay the value is written during the activation, after the old 0.19 has been
    // stored.
    EXPECT_FLOAT_EQ(rig->moveSmoothTime, 0.5f);
    EXPECT_FLOAT_EQ(now->originalSmoothTime, 0.19f);

    auto* later = setter<SetCameraSmoothTime>();
    later->smoothTime = 0.9f;
    later->delay = 1;
    enable(later);
    // The delay of 1 s is 50 frames: after 48 the earlier 0.5 still holds, after 51 the new value
    // is in place.
    frames(48);
    EXPECT_FLOAT_EQ(rig->moveSmoothTime, 0.5f);
    frames(3);
    EXPECT_FLOAT_EQ(rig->moveSmoothTime, 0.9f);
}

TEST_F(CameraSetterTest, ASmoothTimePutBackBeforeItsDelayEndedStaysPutBack) {
    rig->moveSmoothTime = 0.19f;
    auto* later = setter<SetCameraSmoothTime>();
    later->smoothTime = 0.9f;
    later->delay = 0.5f;
    later->unassignOnDisable = true;
    enable(later);
    frames(5);
    // Only 0.1 s of the 0.5 s delay has passed. Disabling has to cancel the wait as well as
    // restore the value, or 0.9 would arrive during the next 50 frames.
    disable(later);
    frames(50);
    EXPECT_FLOAT_EQ(rig->moveSmoothTime, 0.19f);
}

TEST_F(CameraSetterTest, MaskUpdateTypeAndDampingSettersPutTheOldValuesBack) {
    camera->cullingMask = 0x7;
    rig->updateType = CameraMultiTarget::UpdateType::FixedUpdate;
    rig->maxPositionDampSpeed = 3;
    rig->maxRotationDampSpeed = 4;

    auto* mask = setter<SetCameraCullingMask>();
    mask->cullingMask = 0x10;
    auto* update = setter<SetCameraTargetUpdateType>();
    update->updateType = CameraMultiTarget::UpdateType::LateUpdate;
    auto* damping = setter<SetCameraDampingSpeed>();
    damping->maxPositionDampSpeed = 30;
    damping->maxRotationDampSpeed = 40;
    // The damping setter is told to restore; the mask and update type setters do so with their
    // settings left as they come.
    damping->unassignOnDisable = true;
    enable(mask);
    enable(update);
    enable(damping);
    EXPECT_EQ(camera->cullingMask, 0x10);
    EXPECT_EQ(rig->updateType, CameraMultiTarget::UpdateType::LateUpdate);
    EXPECT_FLOAT_EQ(rig->maxPositionDampSpeed, 30);
    EXPECT_FLOAT_EQ(rig->maxRotationDampSpeed, 40);

    disable(mask);
    disable(update);
    disable(damping);
    EXPECT_EQ(camera->cullingMask, 0x7);
    EXPECT_EQ(rig->updateType, CameraMultiTarget::UpdateType::FixedUpdate);
    EXPECT_FLOAT_EQ(rig->maxPositionDampSpeed, 3);
    EXPECT_FLOAT_EQ(rig->maxRotationDampSpeed, 4);
}

TEST_F(CameraSetterTest, YawSetAndTurnedConstantly) {
    rig->yaw = 12;
    auto* set = setter<SetYaw>();
    set->yaw = 100;
    set->restoreOnDisable = true;
    enable(set);
    EXPECT_FLOAT_EQ(rig->yaw, 100);
    disable(set);
    EXPECT_FLOAT_EQ(rig->yaw, 12);

    auto* turn = setter<RotateYawConstantly>();
    turn->speed = 360;
    enable(turn);
    frames(50);
    // The tolerance of 8 covers one frame more or less, as a frame turns 360 * 0.02 = 7.2 degrees.
    EXPECT_NEAR(rig->yaw, 12 + 360, 8);  // 1 s, not wrapped
    EXPECT_GT(rig->yaw, 360);
}

TEST_F(CameraSetterTest, ClearModesAndTheCameraSettings) {
    camera->clearFlags = engine::CameraClearFlags::Depth;
    auto* solid = setter<EnableCameraSolidColor>();
    enable(solid);
    frames(1);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    disable(solid);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Depth);

    auto* sky = setter<EnableSkybox>();
    enable(sky);
    frames(1);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Skybox);
    disable(sky);
    // Unlike the solid colour component, which brought Depth back, this one sets SolidColor
    // without regard to the earlier mode.
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);  // whatever came before

    rig->lockFov = true;
    camera->fieldOfView = 60;
    auto* fov = setter<SetCameraFieldOfView>();
    fov->targetFieldOfView = 40;
    fov->duration = 0.1f;
    fov->unassignOnDisable = true;
    enable(fov);
    frames(6);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    // The tween has already reached 40, so the 60 has to come from the value stored before it
    // began.
    disable(fov);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);

    auto* colour = setter<SetCameraColor>();
    colour->color = engine::Color{1, 0, 0, 1};
    colour->duration = 0.1f;
    enable(colour);
    frames(6);
    EXPECT_FLOAT_EQ(camera->backgroundColor.r, 1);
    EXPECT_FLOAT_EQ(camera->backgroundColor.g, 0);

    // The position is set while the object is inactive, because the camera is moved there during
    // the activation.
    engine::GameObject* spot = engine::GameObject::createInactive("Spot");
    spot->transform().setPosition({3, 4, 5});
    spot->addComponent<MoveCameraTo>();
    spot->setActive(true);
    EXPECT_EQ(cameraTransform().position(), (engine::Vector3{3, 4, 5}));

    engine::GameObject* prop = engine::GameObject::create("Prop");
    prop->transform().setPosition({1, 1, 1});
    // The prop is active, so it is parented within addComponent. It keeps its world position
    // although the camera now stands at {3, 4, 5}.
    prop->addComponent<SetCameraAsParent>();
    EXPECT_EQ(prop->parentObject(), cameraObject);
    EXPECT_EQ(prop->transform().position(), (engine::Vector3{1, 1, 1}));
}

}  // namespace
