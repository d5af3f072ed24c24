/*
 * Checks how an effect shifts the side paddings of a camera rig with the progress it reads. The
 * fixture builds an active rig with known paddings and an inactive effect; a test then sets what
 * it needs, activates the effect, runs a few frames and compares the rig's paddings with the
 * starting 1 and 2.
 */
#include "game/ui/TapTapProgressEffect.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/ProgressProvider.h"
#include "game/services/camera/CameraMultiTarget.h"

namespace {

class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    float value = 1;
    float getProgress() override { return value; }
};

// A main camera with a rig whose side paddings are 1 and 2.
class TapTapProgressEffectTest : public ::testing::Test {
  protected:
    TapTapProgressEffectTest() {
        engine::GameObject* cameraObject = engine::GameObject::createInactive("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        rig = cameraObject->addComponent<CameraMultiTarget>();
        cameraObject->setActive(true);
        // Set before the effect is activated, as these are the values it shifts from and restores
        // when disabled.
        rig->paddingLeft = 1;
        rig->paddingRight = 2;
        provider = engine::GameObject::create("Provider")->addComponent<FixedProgress>();
        object = engine::GameObject::createInactive("TapTap");
        effect = object->addComponent<TapTapProgressEffect>();
        effect->progressProvider = provider;
    }

    // Declared before the engine, so the capture is in place when the engine is built and outlives
    // it.
    engine::LogCapture log;
    engine::Engine engine;
    CameraMultiTarget* rig = nullptr;
    FixedProgress* provider = nullptr;
    engine::GameObject* object = nullptr;
    TapTapProgressEffect* effect = nullptr;
};

TEST_F(TapTapProgressEffectTest, AtFullProgressBothPaddingsAreHalfAboveAndDisablingRestoresThem) {
    object->setActive(true);
    engine.runFrames(4);
    // Full progress adds 0.5 to each side: 1 becomes 1.5 and 2 becomes 2.5.
    EXPECT_NEAR(rig->paddingLeft, 1.5f, 1e-5f);
    EXPECT_NEAR(rig->paddingRight, 2.5f, 1e-5f);
    object->setActive(false);
    EXPECT_FLOAT_EQ(rig->paddingLeft, 1);
    EXPECT_FLOAT_EQ(rig->paddingRight, 2);
    EXPECT_EQ(effect->getProgressManager(), nullptr);
}

TEST_F(TapTapProgressEffectTest, AtProgressZeroTheMarginsAreOneBelow) {
    provider->value = 0;
    object->setActive(true);
    engine.runFrames(4);
    EXPECT_NEAR(rig->paddingLeft, 0, 1e-5f);
    EXPECT_NEAR(rig->paddingRight, 1, 1e-5f);
}

TEST_F(TapTapProgressEffectTest, WithoutAdditionalPaddingTheRigIsNeverTouched) {
    effect->additionalCameraPadding = 0;
    // Progress 0 would take 1 off each side if the effect were at work.
    provider->value = 0;
    object->setActive(true);
    engine.runFrames(4);
    rig->paddingLeft = 7;  // a change of the rig's own while the effect runs
    engine.runFrames(2);
    EXPECT_FLOAT_EQ(rig->paddingLeft, 7);
    EXPECT_FLOAT_EQ(rig->paddingRight, 2);
}

}  // namespace
