/*
 * Checks the in-game developer console: which feature flags it lists, what its buttons do and when
 * it refuses to act. The fixture sets up the application state and a live flag registry first,
 * then open() instantiates the console template and runs the frame in which the console builds its
 * lines. Taps and button clicks are made by calling the handlers directly. Flags, coins and forced
 * test settings end up in shared state or the temporary store, where the tests read them back.
 */
#include "game/ui/FeatureFlagsDebugConsoleUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/application.h"
#include "engine/input/input_injector.h"
#include "engine/localization/localization_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/DebugConsole.h"
#include "game/core/FeatureFlagABTests.h"
#include "game/core/FeatureFlags.h"
#include "game/core/ForcedABConfig.h"
#include "game/services/CurrencyManager.h"
#include "game/ui/DeveloperScreens.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

// The console screen of the content, over a running feature flag registry without defaults.
class FeatureFlagsDebugConsoleUITest : public ::testing::Test {
  protected:
    static constexpr const char* kConsole = "templates/ui/production_console";

    FeatureFlagsDebugConsoleUITest() {
        // A console in a player build switches itself off, so the developer build has to be set
        // before any console starts.
        engine::Application::setDeveloperBuild(true);
        engine::Application::setVersion("1.3");
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::GameObject* object = engine::GameObject::createInactive("FeatureFlags");
        flags = object->addComponent<FeatureFlags>();
        // Emptied while the object is still inactive, so the registry starts up without defaults.
        flags->defaults = {};
        object->setActive(true);
    }
    // The application and locale settings are static and would otherwise carry over into other
    // tests.
    ~FeatureFlagsDebugConsoleUITest() override {
        engine::Application::reset();
        engine::LocalizationSettings::reset();
    }
    // The console, started with `conditions` naming the flags to list.
    FeatureFlagsDebugConsoleUI& open(std::vector<std::string> names = {}) {
        auto& console = *scene.instantiate(kConsole).getComponent<FeatureFlagsDebugConsoleUI>();
        // The names must be in place before the first frame, when the console creates its lines.
        // With no names it lists every registered flag.
        for (const std::string& name : names)
            console.conditions.emplace_back(name);
        scene.frames(1);
        return console;
    }
    std::string lineText(FeatureFlagsDebugConsoleUI& console, int index) {
        // Reads what the player would see: the text of the line at this position in the container,
        // not the flag behind it.
        engine::Transform* line = console.container->transform().getChild(index);
        return line->gameObject().getComponentInChildren<engine::TextGraphic>()->text;
    }

    // Declared before the scene, so the temporary store is there before any object of the scene
    // and outlives them all.
    gametest::TempSettings settings;
    uitest::UiTestScene scene;
    FeatureFlags* flags = nullptr;
};

TEST_F(FeatureFlagsDebugConsoleUITest, ListsTheNamedFlagsInRegistryOrderAndGuardsItsFirstSecond) {
    // Named in the opposite order to the registry, so keeping the caller's order would fail the
    // checks below.
    FeatureFlagsDebugConsoleUI& console = open({"music", "vibration"});
    ASSERT_EQ(console.featureFlags.size(), 2u);
    EXPECT_EQ(console.container->transform().childCount(), 2);
    EXPECT_EQ(lineText(console, 0), flags->vibration.getSummary()) << "vibration above music";
    EXPECT_EQ(lineText(console, 1), flags->music.getSummary());
    EXPECT_FLOAT_EQ(console.container->height(), 70) << "35 units a line";

    const bool music = flags->music.enabled();
    // The tap handler takes an index into featureFlags, so the flag is looked up there by address
    // rather than by the line it appears on.
    const size_t musicLine = console.featureFlags[0] == &flags->music ? 0 : 1;
    ASSERT_EQ(console.featureFlags[musicLine], &flags->music);
    // Guards against a tap meant for whatever was on screen before the console opened; the same
    // tap works after one second.
    console.handleFlagTap(musicLine);
    EXPECT_EQ(flags->music.enabled(), music) << "taps in the first second switch nothing";
    scene.seconds(1);
    console.handleFlagTap(musicLine);
    EXPECT_NE(flags->music.enabled(), music);
    EXPECT_EQ(lineText(console, 1), flags->music.getSummary()) << "the line shows the new value";

    // The first second is over by now, so it is the list of named flags that keeps the ad screen
    // from opening.
    console.showAdStats();
    EXPECT_TRUE(engine::findObjectsOfType<AdManagerDebugUI>().empty()) << "only a console of every flag";
}

TEST_F(FeatureFlagsDebugConsoleUITest, AConsoleOfEveryFlagOpensOneAdStatisticsScreen) {
    FeatureFlagsDebugConsoleUI& console = open();
    EXPECT_EQ(console.featureFlags.size(), flags->flags.size());
    EXPECT_FLOAT_EQ(console.container->height(), 35.f * float(flags->flags.size()));
    console.showAdStats();
    EXPECT_TRUE(engine::findObjectsOfType<AdManagerDebugUI>().empty()) << "guarded in the first second";
    scene.seconds(1);
    console.showAdStats();
    // The second call finds the first screen still open and must not add another.
    console.showAdStats();
    EXPECT_EQ(engine::findObjectsOfType<AdManagerDebugUI>().size(), 1u);
    console.showHapticSensitivityDebugUIPrefab();
    EXPECT_EQ(engine::findObjectsOfType<HapticSensitivityDebugUI>().size(), 1u);
}

TEST_F(FeatureFlagsDebugConsoleUITest, VersionAndDetailsShowTheActiveAndForcedTests) {
    struct Case {
        const char* name;
        bool activeTest;
        const char* forced;
        const char* version;
        const char* details;
    };
    // The order matters: the test component and the forced configuration stay in place once set,
    // so the case without them has to come first.
    const Case cases[] = {
        {"nothing", false, "", "v1.3", "App Version: 1.3 (prod Internet: ReachableViaLocalAreaNetwork)"},
        {"active and forced", true, "hint=3", "AB Test: hint (3)\nv1.3",
         "App Version: 1.3 (prod Internet: ReachableViaLocalAreaNetwork) Active A/B: hint=3 Forced A/B: "
         "hint=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.activeTest) {
            auto* ab = flags->gameObject().addComponent<FeatureFlagABTests>();
            ab->activeTestKey = "hint";
            ab->activeTestValue = 3;
            // The registry is pointed at the test component by hand, before the console reads it
            // for its texts.
            flags->ab = ab;
        }
        if (*c.forced) ForcedABConfig::forceABConfig(c.forced);
        FeatureFlagsDebugConsoleUI& console = open({"music"});
        EXPECT_EQ(console.versionText->text, c.version);
        EXPECT_EQ(console.levelCompatibilityVersionText->text, c.details);
        // Each case opens its own console, so the old one is removed first.
        engine::destroy(&console.gameObject());
    }
}

TEST_F(FeatureFlagsDebugConsoleUITest, TheLocaleButtonWrapsAndTheCoinsButtonAddsThreeHundred) {
    // Keeps the selected locale from being stored.
    engine::LocalizationSettings::setPersistSelection(false);
    engine::LocalizationSettings::setLocales({{"en", "English"}, {"fr", "French"}, {"de", "German"}}, "en");
    // German is the last of the three, so one click has to wrap round to English.
    engine::LocalizationSettings::setSelectedLocale("de");
    settings.store().setInt("CurrencyCount", 50);
    FeatureFlagsDebugConsoleUI& console = open({"music"});
    console.handleLocaleClick();
    EXPECT_EQ(engine::LocalizationSettings::selectedLocale()->code, "en");

    // There is no currency manager yet, so the click has to change the stored count itself: 50 +
    // 300 = 350.
    console.clickAddCoinsText();
    EXPECT_EQ(settings.store().getInt("CurrencyCount"), 350);
    // Created only now, the manager has to take over the stored 350; its 300 more then give 650
    // both in memory and in the store.
    auto* coins = engine::GameObject::create("Currency")->addComponent<CurrencyManager>();
    console.clickAddCoinsText();
    EXPECT_EQ(coins->getCurrencyCount(), 650);
    EXPECT_EQ(settings.store().getInt("CurrencyCount"), 650);
    // 650 - 1000 would be -350, which is cut to 0.
    coins->addCurrency(-1000);
    EXPECT_EQ(settings.store().getInt("CurrencyCount"), 0) << "never below 0";
}

TEST_F(FeatureFlagsDebugConsoleUITest, APlayerBuildNeverShowsTheConsole) {
    // Overrides the fixture's developer build before the console is instantiated.
    engine::Application::setDeveloperBuild(false);
    engine::GameObject& console = scene.instantiate(kConsole);
    scene.frames(1);
    EXPECT_FALSE(console.activeSelf());
}

TEST_F(FeatureFlagsDebugConsoleUITest, TheScreenKeepsTheForcedConfigurationLookup) {
    FeatureFlagsDebugConsoleUI::forceABConfig("level=12");
    // The whole text is stored as one string, and the lookup picks out the value that belongs to
    // the name.
    EXPECT_EQ(FeatureFlagsDebugConsoleUI::getABConfig("level"), "12");
    EXPECT_EQ(settings.store().getString("forcedABConfigKeyVimbel"), "level=12");
}

TEST_F(FeatureFlagsDebugConsoleUITest, TheKeyboardConsoleTemplateSubmitsItsInputLine) {
    engine::GameObject& object = scene.instantiate("templates/ui/debug_console");
    scene.frames(1);
    DebugConsole* console = object.getComponent<DebugConsole>();
    ASSERT_NE(console, nullptr);
    ASSERT_TRUE(console->inputField);
    std::string heard;
    // The handler writes to the local string by reference, so no event may arrive after this test
    // has returned.
    console->events.connect([&](DebugConsoleEvent& e) { heard = e.remainingText(); });
    console->inputField->setText("go 3");
    engine::InputInjector::pressKey(engine::KeyCode::Return);
    // The injected key is only seen when frames run, so the line is submitted here and not at the
    // press.
    scene.frames(2);
    // The remaining text comes back with a space after the last word as well, so it isn't exactly
    // what was typed.
    EXPECT_EQ(heard, "go 3 ");
    EXPECT_EQ(console->inputField->text(), "");
}

}  // namespace
