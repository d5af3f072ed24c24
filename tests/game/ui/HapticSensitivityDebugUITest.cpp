/*
 * Opens the haptic tuning screen from content and checks that its sliders, labels and preset
 * buttons agree with the HapticsConstants values and the presets in HapticStorage. Both of those
 * outlive a single screen, so the fixture resets them before and after each test. Slider changes
 * and preset loads are given a frame before the values that depend on them are read. The last test
 * saves a preset and reads it back across a simulated restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/services/HapticStorage.h"
#include "game/services/HapticsConstants.h"
#include "game/ui/DeveloperScreens.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

// The content's haptic screen in a developer build, over a fresh launch of the haptics presets.
class HapticSensitivityDebugUITest : public ::testing::Test {
  protected:
    HapticSensitivityDebugUITest() {
        engine::Application::setDeveloperBuild(true);
        relaunch();
    }
    // The body runs before the members are destroyed, so the storage goes while the temporary
    // settings still exist. The developer flag and constants are process-wide and would otherwise
    // leak into later tests.
    ~HapticSensitivityDebugUITest() override {
        HapticStorage::destroyInstance();
        HapticsConstants::reset();
        engine::Application::reset();
    }
    // Acts as a game restart: the preset store and live constants are dropped, while the settings
    // are left alone, so saved presets can be read again.
    static void relaunch() {
        HapticStorage::destroyInstance();
        HapticsConstants::reset();
    }
    HapticSensitivityDebugUI& open() {
        auto& screen = *scene.instantiate("templates/ui/haptic_sensitivity_debug")
                            .getComponent<HapticSensitivityDebugUI>();
        scene.frames(1);
        return screen;
    }

    gametest::TempSettings settings;
    uitest::UiTestScene scene;
};

TEST_F(HapticSensitivityDebugUITest,
       OpenedAtLaunchItShowsTheCurrentValuesAndNextThenPreviousLoadsPresetZero) {
    // Set before opening, so the 0.25 on the slider can only come from the live value, not from a
    // preset.
    HapticsConstants::hapticIntensityScale = 0.25f;
    HapticSensitivityDebugUI& screen = open();
    EXPECT_EQ(screen.registrationIndexText->text, "Registration Index: 0");
    EXPECT_FLOAT_EQ(screen.intensitySlider->value(), 0.25f);
    EXPECT_EQ(screen.intensityText->text, "Intensity: 0.250");
    EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.25f) << "preset 0 is not loaded at opening";
    EXPECT_FLOAT_EQ(HapticsConstants::hapticMaxProgressBacklog, -1)
        << "the sliders keep the values they show";
    EXPECT_EQ(screen.maxProgressBacklogText->text, "Progress backlog: -1.000");

    // Stepping 0 to 1 and back to 0 loads preset 0, which opening alone does not do.
    screen.handleNextClick();
    EXPECT_EQ(screen.registrationIndexText->text, "Registration Index: 1");
    screen.handlePrevClick();
    scene.frames(1);
    const HapticStorage::Registration& preset = HapticStorage::Instance().getRegistrationByIndex(0);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, preset.hapticIntensityScale);
    EXPECT_FLOAT_EQ(screen.intensitySlider->value(), preset.hapticIntensityScale);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticProgressChangeDelta, preset.hapticProgressChangeDelta);
    EXPECT_EQ(screen.registrationIndexText->text, "Registration Index: 0");
}

TEST_F(HapticSensitivityDebugUITest, TheProgressDeltaSliderShowsATenthOfItsValue) {
    HapticSensitivityDebugUI& screen = open();
    // The slider runs at ten times the stored value: 0.3 on the slider stores 0.03, and the label
    // shows the stored number as 0.030.
    screen.progressChangeDeltaSlider->setValue(0.3f);
    scene.frames(1);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticProgressChangeDelta, 0.03f);
    EXPECT_EQ(screen.progressChangeDeltaText->text, "Progress delta: 0.030");
}

TEST_F(HapticSensitivityDebugUITest, NextAndPreviousStayWithinTheNinePresets) {
    HapticSensitivityDebugUI& screen = open();
    screen.handlePrevClick();
    EXPECT_EQ(HapticStorage::Instance().getIndex(), 0);
    // Eight steps from 0 reach 8, the last preset; the ninth below must change neither the index
    // nor the loaded values.
    for (int i = 0; i < 8; ++i)
        screen.handleNextClick();
    EXPECT_EQ(screen.registrationIndexText->text, "Registration Index: 8");
    const float intensity = HapticsConstants::hapticIntensityScale;
    screen.handleNextClick();
    scene.frames(1);
    EXPECT_EQ(HapticStorage::Instance().getIndex(), 8);
    EXPECT_EQ(screen.currentIndex, 8);
    EXPECT_EQ(screen.registrationIndexText->text, "Registration Index: 8");
    EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, intensity);
    // Zero is what a relaunch leaves behind, so a positive value shows that a preset really was
    // loaded.
    EXPECT_GT(intensity, 0) << "preset 8 has its default values";
}

TEST_F(HapticSensitivityDebugUITest, ASavedPresetIsReadAfterTheStoreAndTheGameRestart) {
    HapticSensitivityDebugUI& screen = open();
    for (int i = 0; i < 3; ++i)
        screen.handleNextClick();
    screen.intensitySlider->setValue(0.9f);
    screen.progressChangeDeltaSlider->setValue(0.5f);
    scene.frames(1);
    screen.handleSaveClick();
    engine::destroy(&screen.gameObject());
    scene.frames(1);

    // The settings are reopened before the relaunch, so the new store can only find what the save
    // wrote to them.
    settings.reopen();
    relaunch();
    HapticSensitivityDebugUI& again = open();
    // The saved 0.9 belongs to preset 3 and appears only after three steps lead back to it.
    EXPECT_FLOAT_EQ(again.intensitySlider->value(), 0) << "nothing is loaded at launch";
    for (int i = 0; i < 3; ++i)
        again.handleNextClick();
    EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.9f);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticProgressChangeDelta, 0.05f);
    EXPECT_EQ(again.intensityText->text, "Intensity: 0.900");
    EXPECT_EQ(again.progressChangeDeltaText->text, "Progress delta: 0.050");
}

}  // namespace
