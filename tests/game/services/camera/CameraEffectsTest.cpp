/*
 * Runs the camera effects against a real rig and camera, frame by frame, and checks both what they
 * write and what they leave behind. Some effects move the camera's transform and take the rig out
 * of action meanwhile; others change the rig's angles and paddings, or the camera's field of view.
 * The tests therefore watch who owns the camera: a finished or disabled effect either gives back
 * the old value or stops where it stands, and later frames must not change it. A frame is 0.02 s,
 * so 50 frames make one second.
 */
#include "game/services/camera/CameraEffects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using gametest::CameraRigTest;

// The rig stands still (disabled) unless a test needs it, so only the effects move the camera.
class CameraEffectTest : public CameraRigTest {
  protected:
    CameraEffectTest() { rig->setEnabled(false); }

    template <class T>
    T* effect(const char* name = "Effect") {
        return engine::GameObject::create(name)->template addComponent<T>();
    }
    size_t errors() const {
        // Each comparison adds 0 or 1, so errors and anything more severe are counted.
        size_t n = 0;
        for (const engine::LogLine& line : log.lines())
            n += line.level >= engine::LogLevel::Error;
        return n;
    }
    static float angleBetween(engine::Quaternion a, engine::Quaternion b) {
        // The absolute value is needed because q and -q are the same rotation. The clamp below
        // keeps a dot product rounded just above 1 from turning acos into NaN.
        const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        return 2 * std::acos(std::min(1.0f, dot)) * 57.2957795f;
    }
};

TEST_F(CameraEffectTest, AShakeFadesLinearlyFromItsTraumaAndTakesItsOffsetsOffAgain) {
    cameraTransform().setLocalPosition({1, 2, 3});
    const engine::Quaternion rotation = engine::Quaternion::euler(10, 20, 0);
    cameraTransform().setLocalRotation(rotation);
    auto* shake = effect<ShakeCamera>();
    shake->trauma = 0.5f;

    for (int k = 1; k <= 28; ++k) {
        // The strength is read before the frame runs, since the frame lowers it. The first pass
        // writes out 0.55 because the running value is not there yet for a trauma of 0.5.
        const float strength = k == 1 ? 0.55f : shake->_trauma;  // the strength this frame's shake uses
        frames(1);
        ASSERT_TRUE(shake->enabled()) << "frame " << k;
        // Each frame takes off 0.02: 0.53 is left after the first, 0.01 after the 27th, and the
        // 28th is held at 0 instead of reaching -0.01. That last frame still shakes with the 0.01
        // it began with.
        EXPECT_NEAR(shake->_trauma, std::max(0.0f, 0.55f - 0.02f * k), 1e-5f) << "frame " << k;
        EXPECT_LE(std::fabs(shake->_lastPosition.x), 0.75f * strength + 1e-5f);
        EXPECT_LE(std::fabs(shake->_lastRotation.y), 5 * strength + 1e-4f);
        // Every frame with strength left shakes (noise sampled off its lattice points, where it is flat).
        EXPECT_GT(shake->_lastPosition.sqrMagnitude(), 0) << "frame " << k;
    }
    // The 29th frame finds no strength left, so it takes off the last offset, disables the shake
    // and enables the rig, which the fixture had disabled.
    frames(1);
    EXPECT_FALSE(shake->enabled());
    EXPECT_TRUE(rig->enabled());
    const engine::Vector3 p = cameraTransform().localPosition();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
    EXPECT_NEAR(p.z, 3, 1e-4f);
    EXPECT_LT(angleBetween(cameraTransform().localRotation(), rotation), 0.01f);
    // The remembered offset has to be cleared as well, or the next enabling could subtract it a
    // second time.
    EXPECT_EQ(shake->_lastPosition, engine::Vector3::zero());

    // Enabled again, a spent shake stays still; raised trauma shakes again.
    shake->setEnabled(true);
    frames(3);
    EXPECT_EQ(cameraTransform().localPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(shake->_trauma, 0);
    // Stress is added and held within 0 and 1: adding 2 to 0 gives 1, and taking 1 from 0.98
    // further down gives 0.
    shake->InduceStress(2);
    EXPECT_FLOAT_EQ(shake->_trauma, 1);
    frames(1);
    EXPECT_NEAR(shake->_trauma, 0.98f, 1e-5f);
    shake->InduceStress(-1);
    EXPECT_FLOAT_EQ(shake->_trauma, 0);
}

TEST_F(CameraEffectTest, DisablingAShakeGivesTheRigBack) {
    auto* shake = effect<ShakeCamera>();
    shake->trauma = 1;
    frames(2);
    // Disabling the rig by hand first proves that it is the shake's own disabling that turns it on
    // again.
    rig->setEnabled(false);
    shake->setEnabled(false);
    EXPECT_TRUE(rig->enabled());
}

TEST_F(CameraEffectTest, ThePartySwaysEverySettingToItsRangeAndBack) {
    rig->yaw = 30;
    rig->paddingUp = 1;
    auto* party = effect<CameraPartyEffect>();
    party->yawRange = 10;
    party->paddingRange = 2;
    party->duration = 1;
    party->forceInitialize();
    // There is a tween for each of the seven settings, even though just the yaw and padding ranges
    // are set here; the pitch tween leaves the pitch at 0.
    EXPECT_EQ(party->tweens.size(), 7u);
    // One way takes the duration of 1 s, or 50 frames, so the yaw alternates between 40 and 30 and
    // the padding between 3 and 1.
    for (const float expected : {40.0f, 30.0f, 40.0f, 30.0f}) {
        frames(50);
        EXPECT_NEAR(rig->yaw, expected, 0.01f);
        EXPECT_NEAR(rig->paddingUp, expected == 40 ? 3 : 1, 0.01f);
        EXPECT_FLOAT_EQ(rig->pitch, 0);
    }
    frames(20);
    const float reached = rig->yaw;
    EXPECT_GT(reached, 31);
    // Disabling kills the tweens without restoring anything, so the yaw stays where the partial
    // swing left it.
    party->setEnabled(false);
    EXPECT_TRUE(party->tweens.empty());
    frames(20);
    EXPECT_FLOAT_EQ(rig->yaw, reached);
}

TEST_F(CameraEffectTest, ASwayRestoredOnDisableGoesBackToItsOriginalAngleAtOnce) {
    rig->yaw = 30;
    rig->pitch = 20;
    auto* sway = effect<SwayCamera>();
    sway->yawRange = 10;
    sway->duration = 1;
    sway->restoreOnDisable = true;
    sway->forceInitialize();
    // 28 frames are 0.56 s of the 1 s swing from 30 to 40, so the yaw is clearly between its ends
    // when the sway is disabled.
    frames(28);
    EXPECT_GT(rig->yaw, 34);
    EXPECT_LT(rig->yaw, 38);
    sway->setEnabled(false);
    EXPECT_FLOAT_EQ(rig->yaw, 30);
    frames(10);
    EXPECT_FLOAT_EQ(rig->yaw, 30);

    auto* pitch = effect<SwayPitch>();
    pitch->pitchRange = -10;
    pitch->duration = 0.5f;
    // The 0.5 s move takes 25 frames. The extra one lets the component start, since it is not
    // initialized by hand here.
    frames(26);
    EXPECT_NEAR(rig->pitch, 10, 0.05f);
    EXPECT_FLOAT_EQ(pitch->originalPitch, 20);
}

TEST_F(CameraEffectTest, ASwayDisabledBeforeItStartedRestoresNothing) {
    rig->yaw = 50;
    auto* sway = effect<SwayCamera>();
    sway->restoreOnDisable = true;
    // No frame has run, so no original yaw has been recorded. Restoring regardless would overwrite
    // the 50 with a value never read from the rig.
    sway->setEnabled(false);
    EXPECT_FLOAT_EQ(rig->yaw, 50);
}

TEST_F(CameraEffectTest, AFieldOfViewPulseDisabledHalfwayStopsWritingTheFieldOfView) {
    rig->lockFov = true;
    struct Row {
        bool unassignOnDisable;
        bool backToOriginal;
    };
    for (const Row row : {Row{true, true}, Row{false, false}}) {
        camera->fieldOfView = 60;
        auto* o = engine::GameObject::createInactive("Pulse");
        auto* pulse = o->addComponent<CameraFieldOfViewEffect>();
        pulse->targetFieldOfView = 90;
        pulse->duration = 1;
        pulse->unassignOnDisable = row.unassignOnDisable;
        o->setActive(true);
        frames(25);
        const float reached = camera->fieldOfView;
        EXPECT_GT(reached, 61);
        EXPECT_LT(reached, 89);
        o->setActive(false);
        EXPECT_FLOAT_EQ(camera->fieldOfView, row.backToOriginal ? 60 : reached);
        // Two seconds outlast the pulse of 1 s, so a tween that survived the disabling would show
        // in the field of view.
        frames(100);
        EXPECT_FLOAT_EQ(camera->fieldOfView, row.backToOriginal ? 60 : reached);
        engine::destroyImmediate(o);
    }
}

TEST_F(CameraEffectTest, LookingAtAnObjectThroughTheRigSetsItsAngles) {
    // From the origin the object is 10 * sqrt(2) away horizontally and the same distance down,
    // which makes both angles 45 degrees. A positive pitch looks down.
    engine::GameObject* focused = target({10, -10 * std::sqrt(2.0f), 10}, "Focus");
    auto* look = effect<CameraKeepLookingAtObject>();
    look->disableCameraTarget = false;
    look->focusedObject = focused;
    frames(1);
    EXPECT_FALSE(rig->enabled());  // as the test left it: not taken over
    EXPECT_NEAR(rig->yaw, 45, 0.01f);
    EXPECT_NEAR(rig->pitch, 45, 0.01f);

    // Without a focused object nothing changes and nothing is logged.
    rig->yaw = 5;
    // First the focus points to a destroyed object and then to none at all; both must leave the
    // yaw at 5.
    engine::destroyImmediate(focused);
    frames(3);
    look->focusedObject = nullptr;
    frames(3);
    EXPECT_FLOAT_EQ(rig->yaw, 5);
    EXPECT_EQ(errors(), 0u);
}

TEST_F(CameraEffectTest, ATimedLookTurnsTheCameraAndThenGivesItBackToTheRig) {
    rig->setEnabled(true);
    engine::GameObject* focused = target({10, 0, 0}, "Focus");
    auto* look = effect<CameraKeepLookingAtObject>();
    look->focusedObject = focused;
    look->speed = 10;
    look->duration = 0.5f;
    frames(1);
    EXPECT_FALSE(rig->enabled());
    // With the first frame this makes 21 of the 25 frames in 0.5 s, so the look still holds the
    // camera. Ten more pass its end.
    frames(20);
    EXPECT_LT(angleBetween(cameraTransform().rotation(), engine::Quaternion::euler(0, 90, 0)), 2.0f);
    frames(10);
    EXPECT_TRUE(rig->enabled());
    // The component removes itself when its time is over, but its object stays and can still be
    // found.
    EXPECT_EQ(engine::GameObject::find("Effect")->getComponent<CameraKeepLookingAtObject>(), nullptr);
}

}  // namespace
