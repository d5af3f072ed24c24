#include "engine/ad_screen/ad_screen.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/render/display.h"
#include "engine/render/overlay.h"
#include "engine/scene/engine.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"

namespace engine {
namespace {

// An interstitial from 1 s to at least 3 s that the player closes; frames of 1/8 s.
class AdScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset();
        Screen::setSize(120, 200);
        Display::setWantFrames(true);
        PublisherSdkConfig c;
        c.interstitial.autoShow = true;
        c.interstitial.closedByPlayer = true;
        // Loading delays the first show: 1 s plus 0.5 s puts the ad up at 1.5 s, and its 2 s
        // length runs to 3.5 s. The touch times in the tests are chosen around these two moments.
        c.interstitial.firstShowAt = 1;
        c.interstitial.loadTime = 0.5f;
        c.interstitial.duration = 2;
        // Long enough that no second ad can appear, as the longer test runs for about 6 s.
        c.interstitial.interval = 100;
        PublisherSdk::configure(c);
        PublisherSdk::initialize();
        AdScreen::install();
        // The game: a green screen that counts the touches reaching it.
        Overlay::addDrawer([](const OverlayPass& pass) {
            if (!pass.camera) pass.target.clear(Color32{0, 255, 0, 255});
        });
        engine.addPhaseHandler(FramePhase::Update, [this] {
            // Counting only the Began phase makes a held finger count once, however many frames it
            // stays down.
            for (const Touch& t : Input::touches())
                if (t.phase == TouchPhase::Began) ++gameTouches;
        });
    }
    void TearDown() override {
        AdScreen::uninstall();
        reset();
    }
    static void reset() {
        Overlay::removeAllDrawers();
        Display::reset();
        Input::reset();
        PublisherSdk::reset();
        ServiceClock::reset();
        ServiceLog::reset();
    }
    // An eighth of a second is exact in binary, so frame times add up without rounding drift.
    void seconds(float s) { engine.runSeconds(s, 0.125f); }
    Color32 pixel(Vector2 at) const { return Display::screen().pixel(int(at.x), int(at.y)); }
    // Each tap also moves the clock on by four frames, which counts towards the ad's timing.
    void tap(Vector2 at) {
        InputInjector::tap(0, at);
        seconds(0.5f);
    }
    static bool green(Color32 c) { return c.r == 0 && c.g == 255 && c.b == 0; }
    Vector2 closeMark() const { return AdScreen::closeMark(Screen::width(), Screen::height()).center(); }

    Engine engine;
    int gameTouches = 0;
};

TEST_F(AdScreenTest, TheAdCoversTheGameAndTakesItsTouchesUntilClosedOnItsMark) {
    seconds(0.5f);
    EXPECT_TRUE(green(pixel({60, 100})));
    tap({60, 100});
    EXPECT_EQ(gameTouches, 1) << "no ad yet: the game hears the touch";

    seconds(1);
    ASSERT_EQ(PublisherSdk::displayedFullScreenAd(), AdKind::Interstitial);
    EXPECT_FALSE(green(pixel({60, 100})));
    EXPECT_FALSE(green(pixel({5, 5})));
    EXPECT_FALSE(green(pixel(closeMark()))) << "the whole screen is the ad's";
    const Color32 markBefore = pixel(closeMark());
    // The clock goes from 2 s to 2.5 s here, still short of 3.5 s.
    tap(closeMark());
    EXPECT_EQ(PublisherSdk::displayedFullScreenAd(), AdKind::Interstitial) << "not before its length";
    EXPECT_EQ(gameTouches, 1) << "the ad took the touch";

    seconds(2);
    ASSERT_TRUE(PublisherSdk::canCloseFullScreenAd());
    EXPECT_NE(pixel(closeMark()), markBefore) << "the close mark shows";
    tap({60, 100});
    EXPECT_EQ(PublisherSdk::displayedFullScreenAd(), AdKind::Interstitial) << "only the mark closes it";
    tap(closeMark());
    EXPECT_EQ(PublisherSdk::displayedFullScreenAd(), std::nullopt);
    EXPECT_EQ(gameTouches, 1);
    EXPECT_EQ(ServiceLog::callsOf("PublisherSdk").back().call, "adHidden");
    EXPECT_TRUE(green(pixel({60, 100}))) << "the game again";
    tap({60, 100});
    EXPECT_EQ(gameTouches, 2);
}

TEST_F(AdScreenTest, AFingerDownBeforeTheAdStaysTheGamesAndUninstallRemovesTheAd) {
    seconds(0.75f);
    InputInjector::beginTouch(3, {60, 100});
    seconds(1);  // the ad shows at 1.5 s, once loaded
    ASSERT_TRUE(PublisherSdk::displayedFullScreenAd());
    InputInjector::endTouch(3, {60, 100});
    seconds(0.125f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended) << "its end reaches the game";

    AdScreen::uninstall();
    EXPECT_FALSE(AdScreen::installed());
    seconds(0.125f);
    EXPECT_TRUE(green(pixel({60, 100})));
    // The second count is this tap; the first was the held finger's start at 0.75 s.
    tap({60, 100});
    EXPECT_EQ(gameTouches, 2);
}

}  // namespace
}  // namespace engine
