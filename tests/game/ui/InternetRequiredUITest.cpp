/*
 * Runs a reachability monitor against a simulated connection and checks when the internet-required
 * screen appears, that it holds the game's pause, and that it goes away once online. The monitor
 * polls on a timer and writes a log line for an offline result, so the tests count those lines to
 * know how many polls have happened. The screen needs two offline polls in a row and the wifi flag
 * switched on.
 */
#include "game/ui/InternetRequiredUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/application.h"
#include "engine/scene/game_object.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/core/PrefabRefs.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

constexpr const char* kOfflineLine = "Error. Check internet connection!";

// A game scene with the feature flags, the game manager, the screen registry naming the content's
// internet-required screen, and the monitor, online at first.
class InternetRequiredUITest : public ::testing::Test {
  protected:
    // Reachability is set before anything can poll it. The manager object is filled in while
    // inactive, so flags, manager and screen registry are all present when it wakes.
    InternetRequiredUITest() {
        setOnline(true);
        engine::GameObject* object = engine::GameObject::createInactive("GameManager");
        flags = object->addComponent<FeatureFlags>();
        flags->defaults = {};
        game = object->addComponent<GameManager>();
        game->loadLevelOnStart = false;
        auto* refs = object->addComponent<PrefabRefs>();
        refs->internetRequiredUi =
            engine::AssetRef<engine::GameObject>(std::string("templates/ui/internet_required"));
        object->setActive(true);
        // Switches off the on/off flags after activation, so that a test starts from a known state
        // and enables just what it needs. The cast skips flag values of other kinds.
        for (FeatureValue* value : flags->flags)
            if (auto* flag = dynamic_cast<FeatureFlag*>(value)) flag->setEnabled(false);
        monitor = engine::GameObject::create("Monitor")->addComponent<InternetReachabilityMonitor>();
        scene.frames(1);
    }
    // Both values are static and would carry over into the next test, where a leftover displayed
    // mark could pass for an open screen.
    ~InternetRequiredUITest() override {
        engine::Application::reset();
        InternetRequiredUI::isInternetRequiredUiDisplayed = false;
    }

    static void setOnline(bool online) {
        engine::Application::setInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    }
    static size_t screens() { return engine::findObjectsOfType<InternetRequiredUI>().size(); }

    gametest::TempSettings settings;
    uitest::UiTestScene scene;
    FeatureFlags* flags = nullptr;
    GameManager* game = nullptr;
    InternetReachabilityMonitor* monitor = nullptr;
};

TEST_F(InternetRequiredUITest, TwoOfflinePollsBringUpOneScreenHoldingThePauseUntilOnlineAgain) {
    flags->wifiRequired.setEnabled(true);
    setOnline(false);
    // The counts here fit polls at about 5, 8, 11 and 14 s: one by 5.5 s, two by 8.5 s and four by
    // 14.5 s.
    scene.seconds(5.5f);
    EXPECT_EQ(scene.log().count(kOfflineLine), 1u);
    EXPECT_EQ(screens(), 0u) << "one offline poll requests nothing";
    scene.seconds(3);
    EXPECT_EQ(scene.log().count(kOfflineLine), 2u);
    ASSERT_EQ(screens(), 1u);
    EXPECT_TRUE(InternetRequiredUI::isInternetRequiredUiDisplayed);
    EXPECT_TRUE(game->paused.isEnabled());
    EXPECT_EQ(game->paused.getCount(), 1);
    scene.seconds(6);
    EXPECT_EQ(scene.log().count(kOfflineLine), 4u) << "polls every 3 s while offline";
    EXPECT_EQ(screens(), 1u) << "further requests add no screen";
    // Still 1 after two more offline polls. Were the pause taken once per request, a single
    // release on reconnecting would leave the game paused.
    EXPECT_EQ(game->paused.getCount(), 1);

    setOnline(true);
    // The pause is released and the mark cleared within half a second; the screen object itself
    // may take up to another half second to go.
    scene.seconds(0.5f);
    EXPECT_FALSE(InternetRequiredUI::isInternetRequiredUiDisplayed);
    EXPECT_FALSE(game->paused.isEnabled()) << "the game plays on";
    scene.seconds(0.5f);
    EXPECT_EQ(screens(), 0u);
    scene.seconds(10);
    EXPECT_EQ(scene.log().count(kOfflineLine), 4u);
}

TEST_F(InternetRequiredUITest, ASingleOfflinePollOrAGameWithoutWifiRequiredShowsNothing) {
    struct Case {
        const char* name;
        bool wifiRequired;
        float offlineFrom, offlineFor;  // seconds after start
        size_t offlineLines;
    };
    const Case cases[] = {
        {"one offline poll between online ones", true, 4, 3, 1},
        {"offline without wifiRequired", false, 0, 21, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flags->wifiRequired.setEnabled(c.wifiRequired);
        engine::GameObject* object = engine::GameObject::create("Another monitor");
        object->addComponent<InternetReachabilityMonitor>();
        // Each case gets a new monitor whose timer starts at zero, and the fixture's own is
        // switched off so that its polls do not add log lines. The log is cleared next for the
        // same reason.
        monitor->gameObject().setActive(false);
        scene.log().clear();
        scene.seconds(c.offlineFrom);
        setOnline(false);
        scene.seconds(c.offlineFor);
        setOnline(true);
        // Runs on for several more polls, so that a screen requested late would still be caught.
        scene.seconds(12);
        EXPECT_EQ(scene.log().count(kOfflineLine), c.offlineLines);
        EXPECT_EQ(screens(), 0u);
        EXPECT_FALSE(game->paused.isEnabled());
        engine::destroy(object);
        scene.frames(1);
    }
}

}  // namespace
