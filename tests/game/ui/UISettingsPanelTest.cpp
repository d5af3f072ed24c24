/*
 * Opens the settings dialog over a minimal game and checks what the panel does to it: pausing,
 * fitting its buttons to the level, applying the switches, and unlocking the debug consoles
 * through a hidden keyboard. Taps and typed text are injected, and a frame is then stepped so that
 * the panel can react. Debug mode, haptics and the application's build setting are static, so the
 * fixture restores them. Settings are kept in a temporary store for the length of a test.
 */
#include "game/ui/UISettingsPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_injector.h"
#include "engine/input/touch_screen_keyboard.h"
#include "engine/scene/game_object.h"
#include "engine/services/service_log.h"
#include "engine/settings/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/core/Constants.h"
#include "game/core/DebugConsole.h"
#include "game/core/FeatureFlags.h"
#include "game/core/ForcedABConfig.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/services/AudioManager.h"
#include "game/ui/FeatureFlagsDebugConsoleUI.h"
#include "game/ui/SettingsDialogUI.h"
#include "game/ui/SwitchToggle.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

enum class Kind { Other, Board, Menu };

// Lets one level object pose as each level type by changing a field, without reloading anything
// between cases.
class KindLevel : public Level {
    PP_TYPE_INLINE(KindLevel, Level)
  public:
    Kind kind = Kind::Other;
    bool isRoadSortLevel() const override { return kind == Kind::Board; }
    bool isRoadMenuLevel() const override { return kind == Kind::Menu; }
};

// The content's settings dialog over a loaded level of a developer build, with the feature flags, the
// audio manager (its music source playing) and the two console templates.
class UISettingsPanelTest : public ::testing::Test {
  protected:
    static constexpr const char* kDialog = "templates/ui/settings_dialog";

    UISettingsPanelTest() {
        engine::Application::setDeveloperBuild(true);
        // The unlocked state is static and survives the panel, so it has to be cleared before a
        // test that expects it locked.
        UISettingsPanel::resetDebugMode();
        // Both services are added while inactive and then come up together.
        engine::GameObject* services = engine::GameObject::createInactive("Services");
        flags = services->addComponent<FeatureFlags>();
        audio = services->addComponent<AudioManager>();
        services->setActive(true);
        music = engine::GameObject::create("Music")->addComponent<engine::AudioSource>();
        music->setVolume(1);
        audio->musicAudioSource = music;
        // Set by hand to match the playing source, so that switching music off has a type to reset
        // and to remember.
        audio->currentMusicType = MusicType::Puzzle1;
        PrefabRefs* refs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
        refs->productionConsole = PrefabRefs::Template(std::string("templates/ui/production_console"));
        refs->debugConsolePrefab = PrefabRefs::Template(std::string("templates/ui/debug_console"));
        game = engine::GameObject::create("GameManager")->addComponent<GameManager>();
        game->loadLevelOnStart = false;
        engine::GameObject* levelObject = engine::GameObject::create("Level");
        level = levelObject->addComponent<KindLevel>();
        input = child(*levelObject, "Input").addComponent<Vimbel::InputManager>();
        game->level = level;
        // Gives the new objects their first frame before a test opens the dialog.
        scene.frames(1);
    }
    // The body runs before the members are destroyed, so the scene is still alive when the
    // keyboard is closed.
    ~UISettingsPanelTest() override {
        if (auto* keyboard = engine::TouchScreenKeyboard::current().get()) keyboard->close();
        UISettingsPanel::resetDebugMode();
        Vimbel::Constants::hapticsEnabled = true;
        engine::Application::reset();
    }
    static engine::GameObject& child(engine::GameObject& parent, const char* name) {
        return *engine::GameObject::create(name, &parent.transform());
    }
    // The extra frame lets the panel start and lay itself out, so callers can check its buttons
    // and height straight away.
    UISettingsPanel& open() {
        engine::GameObject& dialog = scene.instantiate(kDialog);
        scene.frames(1);
        auto* panel = dialog.getComponentInChildren<UISettingsPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static float height(const UISettingsPanel& panel) {
        return engine::RectTransform::of(panel.gameObject()).sizeDelta().y;
    }
    // Steps one frame after the injected text, because the panel reads the keyboard as it updates.
    static void type(uitest::UiTestScene& s, const std::string& text) {
        engine::InputInjector::typeText(text);
        s.frames(1);
    }
    // The presses come back to back in a single frame, so the panel must count taps and not
    // frames.
    void tapSound(UISettingsPanel& panel, int times) {
        for (int i = 0; i < times; ++i)
            panel.soundToggle->gameObject().getComponent<engine::Button>()->press();
        scene.frames(1);
    }
    // True only when both consoles exist; one alone does not count as open.
    bool consolesOpen() const {
        return !engine::findObjectsOfType<FeatureFlagsDebugConsoleUI>().empty() && DebugConsole::Instance();
    }

    // Declared before the scene, so it is constructed first and destroyed last, and the temporary
    // store covers the scene's whole life.
    gametest::TempSettings settings;
    uitest::UiTestScene scene;
    FeatureFlags* flags = nullptr;
    AudioManager* audio = nullptr;
    engine::AudioSource* music = nullptr;
    GameManager* game = nullptr;
    KindLevel* level = nullptr;
    Vimbel::InputManager* input = nullptr;
};

TEST_F(UISettingsPanelTest, ThePanelPausesTheGameAndOffersTheButtonsOfTheLevel) {
    const float base = 640;  // the template's height
    struct Case {
        Kind kind;
        bool restart, menu;
        float extra;
    };
    // Each visible button adds 160 units: a board level shows two, giving 640 + 320 = 960, a menu
    // level none, and other levels only the menu button, giving 800.
    for (Case c : {Case{Kind::Board, true, true, 320}, Case{Kind::Menu, false, false, 0},
                   Case{Kind::Other, false, true, 160}}) {
        level->kind = c.kind;
        // Cleared for each case, since the previous opening has set it.
        input->didClickIntroGameplayButton = false;
        UISettingsPanel& panel = open();
        EXPECT_TRUE(game->paused.isEnabled());
        EXPECT_TRUE(input->didClickIntroGameplayButton) << "the tap that opened it is not the level's";
        EXPECT_EQ(panel.restartLevelButton->gameObject().activeSelf(), c.restart);
        EXPECT_EQ(panel.menuButton->gameObject().activeSelf(), c.menu);
        EXPECT_FLOAT_EQ(height(panel), base + c.extra);
        // The dialog's root is destroyed and not just the panel, so nothing of it remains when the
        // next case opens another.
        engine::destroy(&panel.getComponentInParent<SettingsDialogUI>()->gameObject());
        scene.frames(1);
        EXPECT_FALSE(game->paused.isEnabled()) << "closing releases the hold";
    }
}

TEST_F(UISettingsPanelTest, OnlyTheFourthSoundTapOpensTheHiddenKeyboard) {
    UISettingsPanel& panel = open();
    const bool soundOn = panel.soundToggle->isOn();
    // An odd number of presses, so the switch ends up opposite to where it began, while the
    // keyboard must still be closed.
    tapSound(panel, 3);
    EXPECT_EQ(panel.soundToggle->isOn(), !soundOn) << "three flips";
    EXPECT_EQ(engine::TouchScreenKeyboard::current(), nullptr);
    tapSound(panel, 1);
    const std::shared_ptr<engine::TouchScreenKeyboard> keyboard = engine::TouchScreenKeyboard::current();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->secure());
    EXPECT_FALSE(keyboard->multiline());
    EXPECT_FALSE(keyboard->autocorrection());
    EXPECT_TRUE(keyboard->text().empty());
    EXPECT_EQ(panel.activeKeyboard, keyboard);
    engine::InputInjector::cancelKeyboard();
    // The panel drops its reference on the update after the cancel, not during it.
    scene.frames(1);
    EXPECT_EQ(panel.activeKeyboard, nullptr);
    // Four more taps would be enough on a fresh panel; here they show that the keyboard is offered
    // once per panel.
    tapSound(panel, 4);
    EXPECT_EQ(engine::TouchScreenKeyboard::current(), nullptr) << "never again on the same panel";
}

TEST_F(UISettingsPanelTest, TypingTheAccessCodeOpensBothConsolesAndClosesTheKeyboard) {
    struct Case {
        const char* stored;  // the access code setting, or none
        const char* typed;
    };
    for (Case c : {Case{nullptr, "wexly"}, Case{"open sesame", "open sesame"}}) {
        SCOPED_TRACE(c.typed);
        // The first case unlocks debug mode, and without this reset the second would start
        // unlocked and prove nothing.
        UISettingsPanel::resetDebugMode();
        // Stored before the panel is opened, so the new code is in place by the time anything is
        // typed.
        if (c.stored) engine::Settings::instance().setString(UISettingsPanel::kAccessCodeKey, c.stored);
        UISettingsPanel& panel = open();
        tapSound(panel, 4);
        const std::shared_ptr<engine::TouchScreenKeyboard> keyboard = engine::TouchScreenKeyboard::current();
        ASSERT_NE(keyboard, nullptr);
        if (c.stored) {
            type(scene, "wexly");
            EXPECT_FALSE(consolesOpen()) << "the changed setting replaces the default";
            // The rejected text is still in the keyboard; five backspaces remove its five
            // characters, so the next input is compared on its own.
            type(scene, std::string(5, '\b'));
        }
        type(scene, c.typed);
        EXPECT_TRUE(consolesOpen());
        EXPECT_TRUE(UISettingsPanel::debugModeUnlocked());
        EXPECT_FALSE(keyboard->active());
        // The code is accepted as soon as it is complete, so the panel closes the keyboard itself
        // and the status never becomes Done.
        EXPECT_NE(keyboard->status(), engine::TouchScreenKeyboard::Status::Done) << "closed without Done";
        EXPECT_EQ(panel.activeKeyboard, nullptr);
        engine::destroy(&panel.getComponentInParent<SettingsDialogUI>()->gameObject());
        // The consoles are not part of the dialog and outlive it; left open, they would make the
        // next case's consolesOpen checks meaningless.
        for (auto* console : engine::findObjectsOfType<FeatureFlagsDebugConsoleUI>())
            engine::destroy(&console->gameObject());
        if (DebugConsole* console = DebugConsole::Instance()) engine::destroy(&console->gameObject());
        scene.frames(1);
    }
}

TEST_F(UISettingsPanelTest, AnABTextIsStoredOnlyOnDoneAfterTheDebugModeWasUnlocked) {
    // Before unlocking: a whole "name=value" confirmed with Done stores nothing.
    UISettingsPanel* panel = &open();
    tapSound(*panel, 4);
    type(scene, "hint=3");
    engine::InputInjector::submitKeyboard();
    scene.frames(1);
    EXPECT_EQ(ForcedABConfig::stored(), "");
    EXPECT_FALSE(consolesOpen());

    // Each panel offers its keyboard only once, so every further entry needs a new dialog. The
    // panel pointer is captured by reference and ends up on the new panel.
    auto reopen = [&] {
        engine::destroy(&panel->getComponentInParent<SettingsDialogUI>()->gameObject());
        scene.frames(1);
        panel = &open();
        tapSound(*panel, 4);
    };
    reopen();
    type(scene, "wexly");
    // An ASSERT, because the cases below only make sense once debug mode is unlocked; that state
    // carries over to the reopened panels.
    ASSERT_TRUE(UISettingsPanel::debugModeUnlocked());

    struct Case {
        const char* typed;
        bool done;
        const char* stored;
    };
    // An empty name stores nothing, a cancelled entry stores nothing, and a complete one confirmed
    // with Done is kept. "level" has no equals sign, so the earlier value stays. The order
    // matters, as each case builds on what the last one stored.
    for (Case c : {Case{"=3", true, ""}, Case{"hint=3", false, ""}, Case{"hint=3", true, "hint=3"},
                   Case{"level", true, "hint=3"}}) {
        SCOPED_TRACE(c.typed);
        reopen();
        const std::string before = ForcedABConfig::stored();
        // Typed one character per frame, so the panel sees every partial text, including ones that
        // already look complete.
        for (char ch : std::string(c.typed))
            type(scene, std::string(1, ch));
        EXPECT_EQ(ForcedABConfig::stored(), before) << "nothing while typing";
        if (c.done)
            engine::InputInjector::submitKeyboard();
        else
            engine::InputInjector::cancelKeyboard();
        scene.frames(1);
        EXPECT_EQ(ForcedABConfig::stored(), c.stored);
        // The raw setting is read as well, to show that the value reached the settings and not
        // only ForcedABConfig.
        EXPECT_EQ(engine::Settings::instance().getString(ForcedABConfig::kForcedABConfigKey), c.stored);
    }
}

TEST_F(UISettingsPanelTest, TheOptionsFollowTheSwitches) {
    UISettingsPanel& panel = open();
    ASSERT_TRUE(panel.soundToggle->isOn());
    // Changes the inner toggle directly, so the panel has to learn of it from the toggle and not
    // from a button press.
    panel.soundToggle->toggle->setIsOn(false);
    EXPECT_TRUE(audio->isMuted());
    // The next refresh puts the knob at its off place at once.
    panel.refreshButtonState();
    engine::RectTransform* knob = panel.soundToggle->uiHandleRectTransform.get();
    EXPECT_EQ(knob->anchoredPosition(), panel.soundToggle->handlePosition);
    EXPECT_FALSE(panel.soundToggle->isOn());

    panel.musicToggle->toggle->setIsOn(false);
    EXPECT_FALSE(flags->music.enabled());
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None) << "stopped with the type reset";
    // The type is kept aside when the music stops, so that it is still known after the current one
    // becomes None.
    EXPECT_EQ(audio->previousMusicType, MusicType::Puzzle1);
    // Two frames are enough for the volume to leave 1 but not to reach 0, which tells a fade from
    // an abrupt stop.
    scene.frames(2);
    EXPECT_GT(music->volume(), 0) << "fading";
    EXPECT_LT(music->volume(), 1);
    // A second FeatureFlags comes up with only the saved settings to go by, as it would after a
    // restart of the game.
    engine::GameObject* next = engine::GameObject::createInactive("Next run");
    FeatureFlags* stored = next->addComponent<FeatureFlags>();
    next->setActive(true);
    EXPECT_FALSE(stored->music.enabled()) << "saved";

    // Drops what the earlier switches logged, so the exact comparison below sees only the haptics
    // event.
    engine::ServiceLog::clear();
    // Compared with the value before the click, so the check does not depend on the default; the
    // fixture's destructor turns haptics back on.
    const bool haptics = Vimbel::Constants::hapticsEnabled;
    panel.hndleHapticsButtonClick();
    EXPECT_EQ(Vimbel::Constants::hapticsEnabled, !haptics);
    EXPECT_EQ(engine::ServiceLog::texts("EventAnalytics"),
              std::vector<std::string>{"EventAnalytics.addErrorEvent(Warning, Haptic toggled)"});
}

}  // namespace
