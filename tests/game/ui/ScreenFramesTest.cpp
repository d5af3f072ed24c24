// What a player sees of the game's own screens at 540 x 960, drawn by the renderer from content: the HUD
// with its level number, restart and settings buttons, the complete and failed screens with their labelled
// buttons, the settings dialog, and the transition that covers and uncovers the screen between levels.
// The frames are compared with stored reference frames in tests/game/ui/golden/ (regenerate them with
// PP_UPDATE_GOLDEN=1, then look at them), so a change that blanks or garbles a screen fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/canvas_render/canvas_renderer.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/localization/locale.h"
#include "engine/localization/localized_text.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/rect_transform.h"
#include "game/core/FeatureFlags.h"
#include "game/core/InputManager.h"
#include "game/services/AudioManager.h"
#include "game/services/VibrationManager.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/ui/SettingsDialogUI.h"
#include "game/ui/SwitchToggle.h"
#include "game/ui/UISettingsPanel.h"
#include "game/util/TransformUtils.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;

std::string referenceFrame(const std::string& name) {
    return std::string(PP_SOURCE_DIR) + "/tests/game/ui/golden/" + name + ".png";
}

class ScreenFramesTest : public ::testing::Test {
  protected:
    ScreenFramesTest() {
        engine::TypeRegistry::add<Vimbel::InputManager>();
        engine::TypeRegistry::add<engine::LocalizedText>();
        engine::TypeRegistry::add<engine::LocaleList>();
        engine::testing::resetRenderState();
        engine::Screen::setSize(540, 960);
        engine::CanvasRenderer::install();
        engine::Display::setWantFrames(true);
        scene.listTemplate = "levels/test_road";  // complete, fail, complete
        scene.refs->gameTransition = PrefabRefs::Template(std::string("templates/ui/game_transition"));
        scene.refs->levelUi = PrefabRefs::Template(std::string("templates/ui/level_hud"));
        scene.refs->levelCompleteUi = PrefabRefs::Template(std::string("templates/ui/level_complete"));
        scene.refs->levelFailUi = PrefabRefs::Template(std::string("templates/ui/level_failed"));
        scene.refs->settingsUi = PrefabRefs::Template(std::string("templates/ui/settings_dialog"));
        // The game scene's main camera with its rig, which frames the levels' pieces.
        engine::GameObject* camera = engine::GameObject::createInactive("Main Camera");
        camera->tag = "MainCamera";
        camera->addComponent<engine::Camera>()->backgroundColor = {0.19215687f, 0.3019608f, 0.4745098f, 1};
        camera->addComponent<CameraMultiTarget>();
        camera->setActive(true);
    }
    ~ScreenFramesTest() override { engine::testing::resetRenderState(); }

    void tap(engine::Vector2 at) {
        engine::InputInjector::tap(0, at);
        scene.frames(3);
    }
    void tapMiddle() { tap({270, 480}); }
    // Taps the middle of the open settings dialog's element of that name; for an option's row, its switch.
    void tapOn(const std::string& name) {
        auto dialogs = engine::findObjectsOfType<SettingsDialogUI>();
        ASSERT_EQ(dialogs.size(), 1u);
        auto* element = TransformUtils::find<engine::RectTransform>(&dialogs.front()->transform(), name, 5);
        ASSERT_NE(element, nullptr) << name;
        if (auto* control = TransformUtils::find<engine::RectTransform>(&element->transform(), "Switch", 1))
            element = control;
        const auto corners = element->worldCorners();  // the dialog's canvas draws at screen pixels
        tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
    const engine::FrameBuffer& frame() { return engine::Display::screen(); }
    ::testing::AssertionResult matches(const std::string& name) {
        return engine::testing::matchesGoldenFile(frame(), referenceFrame(name), "screen_" + name);
    }
    // The share of the frame's pixels that are (near) black.
    double darkShare() {
        const engine::FrameBuffer& fb = frame();
        size_t dark = 0;
        for (int y = 0; y < fb.height(); ++y)
            for (int x = 0; x < fb.width(); ++x) {
                const engine::Color32 p = fb.pixel(x, y);
                dark += p.r < 24 && p.g < 24 && p.b < 24;
            }
        return double(dark) / double(fb.width() * fb.height());
    }
    int levelNumber() const {
        const Level* level = scene.loaded();
        return level ? level->getDisplayLevelIndex() : 0;
    }

    RoadScene scene;
};

TEST_F(ScreenFramesTest, EachScreenMatchesItsReferenceFrame) {
    scene.start(1);
    scene.seconds(0.5f);  // the HUD's fade-in
    EXPECT_TRUE(matches("hud"));

    tapMiddle();  // the level completes
    ASSERT_NE(dynamic_cast<LevelCompleteUI*>(scene.screen()), nullptr);
    scene.seconds(0.5f);
    EXPECT_TRUE(matches("complete"));

    tapMiddle();  // continue
    ASSERT_TRUE(scene.runUntilStarted());
    ASSERT_EQ(levelNumber(), 2);
    scene.seconds(0.5f);
    tapMiddle();  // the level fails
    ASSERT_NE(dynamic_cast<LevelFailedUI*>(scene.screen()), nullptr);
    scene.seconds(0.5f);
    EXPECT_TRUE(matches("failed"));

    tapMiddle();  // retry
    ASSERT_TRUE(scene.runUntilStarted());
    scene.seconds(0.5f);
    tapMiddle();
    ASSERT_NE(dynamic_cast<LevelFailedUI*>(scene.screen()), nullptr);
    scene.seconds(0.5f);
    EXPECT_TRUE(matches("failed_again")) << "with the skip button";
    for (const engine::LogLine& line : scene.log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text << " (" << line.contextName << ")";
}

// The complete and failed screens cover the level: once faded in, their background runs smoothly from
// the top to the bottom of the screen's left margin, over the level's sky and its yellow panel alike, and
// across the row where the level's "Tap anywhere..." text lies below the Continue button.
TEST_F(ScreenFramesTest, TheCompleteAndFailedScreensHideTheLevelUnderThem) {
    auto expectCovered = [this](const char* screen) {
        const engine::FrameBuffer& fb = frame();
        // The background is a vertical gradient: down the margin each step changes a little, never by the
        // jump of a level's edge; across a row it is one colour.
        auto near = [](engine::Color32 a, engine::Color32 b, int most) {
            return std::abs(int(a.r) - int(b.r)) <= most && std::abs(int(a.g) - int(b.g)) <= most &&
                   std::abs(int(a.b) - int(b.b)) <= most;
        };
        engine::Color32 above = fb.pixel(10, 150);
        for (int y = 160; y < fb.height() - 20; y += 10) {
            const engine::Color32 p = fb.pixel(10, y);
            ASSERT_TRUE(near(p, above, 3)) << screen << ": the level shows through at (10, " << y << ")";
            above = p;
        }
        const engine::Color32 row = fb.pixel(10, 585);
        for (int x = 10; x < fb.width() - 10; x += 5) {
            const engine::Color32 p = fb.pixel(x, 585);
            ASSERT_TRUE(near(p, row, 0))
                << screen << ": the level's text shows through at (" << x << ", 585)";
        }
    };
    scene.start(1);
    scene.seconds(0.5f);
    tapMiddle();
    ASSERT_NE(dynamic_cast<LevelCompleteUI*>(scene.screen()), nullptr);
    scene.seconds(0.5f);
    expectCovered("complete");

    tapMiddle();
    ASSERT_TRUE(scene.runUntilStarted());
    scene.seconds(0.5f);
    tapMiddle();
    ASSERT_NE(dynamic_cast<LevelFailedUI*>(scene.screen()), nullptr);
    scene.seconds(0.5f);
    expectCovered("failed");
}

TEST_F(ScreenFramesTest, TheHudsButtonsRestartTheLevelAndOpenTheSettings) {
    scene.start(1);
    scene.seconds(0.5f);
    Level* first = scene.loaded();
    const engine::Handle<Level> firstLevel(first);
    tap({72, 890});  // settings, top left
    auto dialogs = engine::findObjectsOfType<SettingsDialogUI>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(first->isFinished()) << "the tap was the button's, not the level's";
    scene.seconds(0.5f);
    EXPECT_TRUE(matches("settings"));
    tapOn("Close");
    scene.seconds(0.5f);
    EXPECT_TRUE(engine::findObjectsOfType<SettingsDialogUI>().empty());
    EXPECT_FALSE(first->isFinished());

    scene.takeEvents();
    tap({468, 890});  // restart, top right
    EXPECT_FALSE(first->isFinished());
    ASSERT_TRUE(scene.runUntilStarted());
    EXPECT_EQ(firstLevel.get(), nullptr) << "the level was loaded again";
    EXPECT_EQ(levelNumber(), 1);
    scene.frames(1);
    const std::vector<std::string> events = scene.takeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "first restarted 1"), events.end());
}

// The settings dialog's switches: each shows the current option, a tap flips it and the option follows
// (sound mutes the listener; music and vibration are their stored feature flags, which the haptics and the
// music read), the dialog holds the game's pause while it is open, and opened again it shows the options
// as they were left.
TEST_F(ScreenFramesTest, TheSettingsSwitchesChangeSoundMusicAndVibration) {
    engine::GameObject* services = engine::GameObject::createInactive("Services");
    FeatureFlags* flags = services->addComponent<FeatureFlags>();
    services->addComponent<AudioManager>();
    services->setActive(true);
    ASSERT_TRUE(flags->music.enabled());
    ASSERT_TRUE(flags->vibration.enabled());
    scene.start(1);
    scene.seconds(0.5f);
    tap({72, 890});  // settings
    scene.seconds(0.5f);
    auto panels = engine::findObjectsOfType<UISettingsPanel>();
    ASSERT_EQ(panels.size(), 1u);
    UISettingsPanel* panel = panels.front();
    EXPECT_TRUE(scene.manager->paused.isEnabled()) << "the game pauses under the dialog";
    EXPECT_TRUE(panel->soundToggle->isOn());
    EXPECT_TRUE(panel->musicToggle->isOn());
    EXPECT_TRUE(panel->vibrationToggle->isOn());
    EXPECT_TRUE(matches("settings_on"));

    tapOn("Sound");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0) << "muted";
    tapOn("Music");
    EXPECT_FALSE(flags->music.enabled());
    tapOn("Vibration");
    EXPECT_FALSE(flags->vibration.enabled());
    EXPECT_FALSE(VibrationManager::isVibrationEnabled());
    scene.seconds(0.5f);
    EXPECT_FALSE(panel->soundToggle->isOn());
    EXPECT_FALSE(panel->musicToggle->isOn());
    EXPECT_FALSE(panel->vibrationToggle->isOn());
    EXPECT_TRUE(matches("settings_off"));
    EXPECT_FALSE(scene.loaded()->isFinished()) << "the taps were the dialog's";

    tapOn("Close");
    scene.seconds(0.5f);
    EXPECT_TRUE(engine::findObjectsOfType<UISettingsPanel>().empty());
    EXPECT_FALSE(scene.manager->paused.isEnabled()) << "closing gives the pause back";
    tap({72, 890});
    scene.seconds(0.5f);
    panels = engine::findObjectsOfType<UISettingsPanel>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_FALSE(panels.front()->soundToggle->isOn());
    EXPECT_FALSE(panels.front()->musicToggle->isOn());
    EXPECT_FALSE(panels.front()->vibrationToggle->isOn());
    tapOn("Vibration");
    EXPECT_TRUE(flags->vibration.enabled());

    // What was stored is what a new start reads.
    engine::GameObject* next = engine::GameObject::createInactive("Next run");
    FeatureFlags* stored = next->addComponent<FeatureFlags>();
    next->setActive(true);
    EXPECT_FALSE(stored->music.enabled());
    EXPECT_TRUE(stored->vibration.enabled());
}

TEST_F(ScreenFramesTest, TheTransitionCoversAndUncoversTheScreen) {
    scene.start(1);
    scene.seconds(0.5f);
    EXPECT_LT(darkShare(), 0.05);
    tapMiddle();
    scene.seconds(0.5f);
    tapMiddle();  // continue: the transition starts
    double darkest = 0;
    for (int k = 0; k < 64 && darkest < 0.99; ++k) {
        scene.frames(1);
        darkest = std::max(darkest, darkShare());
    }
    EXPECT_GT(darkest, 0.99) << "covered";
    ASSERT_TRUE(scene.runUntilStarted());
    scene.seconds(0.5f);
    EXPECT_LT(darkShare(), 0.05) << "uncovered";
    EXPECT_EQ(levelNumber(), 2);
}

}  // namespace
