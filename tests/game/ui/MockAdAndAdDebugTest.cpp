/*
 * Runs mock ads through the adapter's wrapper against the two ad managers, and checks the debug
 * screen that reports the ad manager's state. The ad tests call showRewardAd, let scene time run,
 * and read back the callbacks, the log, the AdLock components and the MockAdUI objects found in
 * the scene. The debug tests create the screen from its template and move the clock on, because
 * its status line and its bar both depend on elapsed seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/services/AdLock.h"
#include "game/services/AdManager.h"
#include "game/services/ads/AdAdapterWrapper.h"
#include "game/services/ads/UnmanagedAdManager.h"
#include "game/ui/DeveloperScreens.h"
#include "game/ui/MockAdAdapter.h"
#include "game/ui/MockAdUI.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

constexpr const char* kMockAd = "templates/ui/mock_ad";
constexpr const char* kAdDebug = "templates/ui/ad_manager_debug";

// The game's ad manager, the unmanaged one, and the mock adapter showing the content's
// mock ad screen.
class MockAdTest : public ::testing::Test {
  protected:
    MockAdTest() {
        // The counter is static and outlives a test, so it is zeroed here and again in the
        // destructor; otherwise the numbers expected in "Ad: Rv 0" would depend on which test ran
        // before.
        MockAdUI::counter = 0;
        engine::GameObject* object = engine::GameObject::create("Ads");
        ads = object->addComponent<AdManager>();
        // Apart, so that each manager's locks are counted on their own.
        unmanaged = engine::GameObject::create("UnmanagedAds")->addComponent<UnmanagedAdManager>();
        adapter = engine::GameObject::create("MockAdapter")->addComponent<MockAdAdapter>();
        adapter->uiMockAdPrefab = engine::AssetRef<engine::GameObject>(std::string(kMockAd));
        wrapper = adapter->getWrapper();
        wrapper->initialize();
        scene.frames(1);
    }
    ~MockAdTest() override { MockAdUI::counter = 0; }

    static std::vector<MockAdUI*> screens() { return engine::findObjectsOfType<MockAdUI>(); }
    static std::vector<AdLock*> locksOn(engine::GameObject& object) { return object.getComponents<AdLock>(); }

    // Declared first, so the scene exists before the constructor body creates objects in it, and
    // it is destroyed after the wrapper.
    uitest::UiTestScene scene;
    AdManager* ads = nullptr;
    UnmanagedAdManager* unmanaged = nullptr;
    MockAdAdapter* adapter = nullptr;
    std::unique_ptr<AdAdapterWrapper> wrapper;
};

TEST_F(MockAdTest, ARewardRequestIsGrantedTwoSecondsLaterThenClosedOnce) {
    ASSERT_TRUE(wrapper->isAdReady(AdType::Rv)) << "mock ads load at once";
    std::vector<std::string> events;
    ASSERT_TRUE(wrapper->showRewardAd(
        "Shop", [&] { events.push_back("granted"); }, [&] { events.push_back("closed"); }));
    EXPECT_TRUE(scene.log().contains("AdAdapter.handleEvent(Rv, Opened)"));
    EXPECT_TRUE(scene.log().contains("Showing mock ad Ad: Rv"));
    ASSERT_EQ(screens().size(), 1u);
    // The two waits bracket the grant: at 1.9 s nothing has been called, at 2.1 s both callbacks
    // have run, granted before closed.
    scene.seconds(1.9f);
    EXPECT_TRUE(events.empty());
    scene.seconds(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"granted", "closed"}));
    EXPECT_TRUE(scene.log().contains("RvAd -> Adding Ad lock for delay: 25"));
    EXPECT_TRUE(unmanaged->isLocked());
    scene.seconds(1);
    EXPECT_TRUE(screens().empty()) << "the adapter hid the screen";
    EXPECT_EQ(events.size(), 2u);
    // The clock now stands at about 10.1 s. The ad closed at about 2 s and the next one is created
    // 7 s after a close, so it is ready from about 9 s.
    scene.seconds(7);
    EXPECT_TRUE(wrapper->isAdReady(AdType::Rv)) << "created and loaded again after the retry delay";
}

TEST_F(MockAdTest, MockAdsAreNumberedFromZeroAndLockTheAdManagerWhenOpenedAndClosed) {
    const char* lockLine = "Adding Ad lock for delay: 20";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Both callbacks may be null; the ad is shown and closed all the same.
        ASSERT_TRUE(wrapper->showRewardAd("Shop", nullptr, nullptr));
        scene.frames(1);
        ASSERT_EQ(screens().size(), 1u);
        MockAdUI* screen = screens().front();
        EXPECT_EQ(screen->text->text, "Ad: Rv " + std::to_string(i));
        // The log keeps the lines of earlier rounds, so the count grows by two a round: 1 and 2
        // for the first ad, 5 and 6 for the third.
        EXPECT_EQ(scene.log().count(lockLine), size_t(2 * i + 1)) << "a lock when it opens";
        EXPECT_TRUE(ads->isLocked());
        screen->handleClose();
        EXPECT_EQ(scene.log().count(lockLine), size_t(2 * i + 2)) << "and one when it closes";
        for (AdLock* lock : locksOn(ads->gameObject()))
            EXPECT_FLOAT_EQ(lock->life, 20);
        // Waits past the two seconds after which a reward is granted, although the screen has been
        // closed by hand.
        scene.seconds(2.5f);
        scene.seconds(7);  // the reward monitor creates the next ad 7 s after the close
    }
    // The last grant is under 10 s old here, so its lock of 25 s is still on the object.
    EXPECT_FALSE(locksOn(unmanaged->gameObject()).empty()) << "the grants lock the unmanaged manager";
}

class AdManagerDebugUITest : public ::testing::Test {
  protected:
    AdManagerDebugUITest() {
        // The developer flag belongs to the whole application, not to the scene, which is why the
        // destructor resets it.
        engine::Application::setDeveloperBuild(true);
        ads = engine::GameObject::create("Ads")->addComponent<AdManager>();
    }
    ~AdManagerDebugUITest() override { engine::Application::reset(); }

    AdManagerDebugUI& open() {
        auto& screen = *scene.instantiate(kAdDebug).getComponent<AdManagerDebugUI>();
        scene.frames(1);
        return screen;
    }
    static bool barShown(AdManagerDebugUI& screen) { return screen.fg->gameObject().activeSelf(); }

    uitest::UiTestScene scene;
    AdManager* ads = nullptr;
};

TEST_F(AdManagerDebugUITest, TheStatusLineAfterASecondWithNoLevel) {
    scene.seconds(16);
    AdManagerDebugUI& screen = open();
    EXPECT_EQ(screen.text->text, "") << "the first line after 1 s";
    scene.seconds(1);
    EXPECT_EQ(screen.text->text,
              "Cooldown: 0 Elapsed: 0 Start Level: 0 RV Rdy: No Pending: No Intr Rdy: No Intr Required: No "
              "Lvl Finished: Yes Ad before win: No No Touch Ad: 0 Elapsed:0 Is Playtime: False");
    // Changed between two refreshes of the line; one more second is enough for the new value to
    // appear.
    ads->requireAdWhenNavigatingToNextLevel = true;
    scene.seconds(1);
    EXPECT_NE(screen.text->text.find("Intr Required: Yes"), std::string::npos);
}

TEST_F(AdManagerDebugUITest, TheBarShowsWhileTheGameHasJustStartedOrALockExistsAndFollowsTheNewestLock) {
    // Opening at 9 s puts the first status at about 10 s, while the game still counts as just
    // started. Ten seconds later that no longer holds, and without a lock the bar goes.
    scene.seconds(9);
    AdManagerDebugUI& screen = open();
    EXPECT_FALSE(barShown(screen)) << "hidden until the first status";
    scene.seconds(1);
    EXPECT_TRUE(barShown(screen)) << "10 s after start the game has just started";
    EXPECT_FLOAT_EQ(screen.fg->offsetMax().x, -screen.barWidth) << "cool-down 0 reads as a full ratio";
    // With a width of 0 the check above would pass without the fill having moved at all.
    EXPECT_GT(screen.barWidth, 0);
    scene.seconds(10);
    EXPECT_FALSE(barShown(screen)) << "20 s after start without locks";

    auto* older = ads->gameObject().addComponent<AdLock>();
    older->life = 30;
    // Both locks have the same life, so the half second between them is what makes one the newer.
    scene.seconds(0.5f);
    auto* newer = ads->gameObject().addComponent<AdLock>();
    newer->life = 30;
    scene.seconds(1);
    EXPECT_TRUE(barShown(screen));
    EXPECT_EQ(screen.adLock.get(), newer);
}

}  // namespace
