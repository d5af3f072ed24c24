/*
 * Follows a star from the burst of coins to the stored count and the label on the panel. The panel
 * starts the coin emitter, waits, and then has StarManager add to a count kept in the settings
 * store; meanwhile it slides in, and it slides out again when no more stars come. The fixture
 * provides the asset that names the stored value, a camera, a canvas and a burst that stays silent
 * until asked. Timings are counted in frames at 60 per second.
 */
#include "game/core/StarPanel.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_image.h"
#include "game/core/StarManager.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kStarsAsset = "progress/stars";
// Made of a fixed prefix and the "key" field of the asset written below. The tests use it to reach
// the stored value without going through StarManager.
constexpr const char* kStoredKey = "PersistedValue:Stars";

// A HUD canvas with the star panel at its top and the coin burst beside it, and a main camera.
class StarPanelTest : public ::testing::Test {
  protected:
    StarPanelTest() {
        // Written before StarManager is given its reference, so that the asset can be found when
        // the count is first read.
        content.write(kStarsAsset,
                      R"({"type": "PersistedInt", "fields": {"key": "Stars", "defaultValue": 0}})");
        stars = engine::GameObject::create("Stars")->addComponent<StarManager>();
        stars->starCount = engine::AssetRef<PersistedInt>(std::string(kStarsAsset));
        auto* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({0, 0, -10});
        canvas = engine::GameObject::create("Hud");
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* panelObject = engine::GameObject::create("StarPanel", &canvas->transform());
        engine::RectTransform::of(*panelObject).setAnchoredPosition({0, 400});
        panel = panelObject->addComponent<StarPanel>();
        label = engine::GameObject::create("Count", &panelObject->transform())->addComponent<engine::Text>();
        panel->text = label;
        engine::GameObject* burst = engine::GameObject::createInactive("CoinBurst", &canvas->transform());
        engine::RectTransform::of(*burst);
        emitter = burst->addComponent<engine::UIParticleImage>();
        // The burst has to wait for the panel's call. With these times a coin flies for 30 to 45
        // frames, which the frame counts in the tests are built around.
        emitter->playOnEnable = false;
        emitter->startLifetimeMin = 0.5f;
        emitter->startLifetimeMax = 0.75f;
        emitter->duration = 0.1f;
    }
    // Coins are expected directly under the canvas, beside the panel and the emitter, so the name
    // and the Image together pick them out.
    int coinsShown() const {
        int count = 0;
        for (const engine::Transform* child : canvas->transform().children())
            if (child->gameObject().name() == "Coin" && child->gameObject().getComponent<engine::Image>())
                ++count;
        return count;
    }
    void frames(int n) { engine.runFrames(n, kFrame); }
    float panelY() const { return engine::RectTransform::of(panel->gameObject()).anchoredPosition().y; }

    // The temporary content and settings are declared before the engine and so outlive it when the
    // fixture is torn down.
    gametest::TempContent content;
    gametest::TempSettings settings;
    engine::Engine engine;
    engine::Text* label = nullptr;
    StarManager* stars = nullptr;
    engine::GameObject* canvas = nullptr;
    StarPanel* panel = nullptr;
    engine::UIParticleImage* emitter = nullptr;
};

TEST_F(StarPanelTest, ABurstOfCoinsFliesInAndOneStarIsAdded) {
    panel->coinParticleImage = emitter;
    panel->animateCoinsFromWorldPosition({1, 2, 0}, 4);
    EXPECT_EQ(emitter->burstCount, 12) << "three coins a star";
    EXPECT_FLOAT_EQ(emitter->emissionRate, 12) << "and at the same rate while it runs";
    EXPECT_TRUE(emitter->isPlaying());
    EXPECT_EQ(coinsShown(), 12);
    // 29 frames are 0.48 s, just short of the shortest flight. With the next 18 the total is 0.78
    // s, past the longest one.
    frames(29);
    EXPECT_EQ(stars->getStarCount(), 0) << "not before 0.5 s";
    frames(18);
    EXPECT_EQ(stars->getStarCount(), 1) << "one star whatever the burst's density";
    // A coin emitted at the end of the 0.1 s burst can fly until 0.85 s; these frames reach 0.95
    // s.
    frames(10);
    EXPECT_EQ(coinsShown(), 0) << "every coin has flown in";
}

TEST_F(StarPanelTest, APanelWithoutABurstStillAddsTheStar) {
    // No emitter has been assigned, so no coins appear, but the star arrives within the same 47
    // frames as with a burst.
    panel->animateCoinsFromWorldPosition({1, 2, 0}, 1);
    EXPECT_EQ(coinsShown(), 0);
    frames(47);
    EXPECT_EQ(stars->getStarCount(), 1);
}

TEST_F(StarPanelTest, StarsAreStoredUnderTheAssetsKeyAndNeverFallBelowZero) {
    settings.store().setInt(kStoredKey, 3);
    // A value written straight to the store shows up at once, so the count is read from there on
    // request.
    EXPECT_EQ(stars->getStarCount(), 3);
    stars->addStars(-5);
    // The fallback of -1 tells a stored 0 from a missing key. Here 3 - 5 would be -2, and 0 is
    // stored instead.
    EXPECT_EQ(settings.store().getInt(kStoredKey, -1), 0) << "a purchase larger than the balance leaves 0";
    settings.reopen();
    EXPECT_EQ(settings.store().getInt(kStoredKey, -1), 0) << "also after a restart";
    EXPECT_EQ(stars->getStarCount(), 0);
    stars->incrementStarCount();
    stars->addStars(2);
    EXPECT_EQ(stars->getStarCount(), 3);
    // A stored count below zero (an edited file) reads as none.
    settings.store().setInt(kStoredKey, -7);
    EXPECT_EQ(stars->getStarCount(), 0);
}

TEST_F(StarPanelTest, ArrivalsShowThePanelOnceCountUpOneByOneAndHideItTwoSecondsAfterTheLast) {
    frames(1);  // the panel starts and shows the count
    EXPECT_EQ(label->text, "0");
    const float shownY = panel->shownPosition().y;
    int shows = 0;
    bool wasShown = false;
    std::vector<int> counts;
    panel->addStarAfterDelay(0.3f);
    frames(6);
    panel->addStarAfterDelay(0.3f);
    frames(6);
    panel->addStarAfterDelay(0.3f);  // the third call, at 0.2 s
    // The loop begins at the third call and runs 140 frames, about 2.3 s. That is enough for the 2
    // s wait and the slide out.
    for (int i = 0; i < 2 * 60 + 20; ++i) {
        // Counts changes from hidden to shown. A panel that hid and came back between arrivals
        // would give 2.
        if (panel->isShown() && !wasShown) ++shows;
        wasShown = panel->isShown();
        // A value is recorded when it differs from the last one, so two stars added in one step
        // would leave a gap in the list.
        if (counts.empty() || counts.back() != stars->getStarCount()) counts.push_back(stars->getStarCount());
        // 117 frames after the third call. Waits counted from the first two calls would have ended
        // at frames 108 and 114, so being up here shows that a new call restarts the wait.
        if (i == 2 * 60 - 3) {
            EXPECT_TRUE(panel->isShown()) << "still up just before 2 s after the third";
            EXPECT_NEAR(panelY(), shownY, 1e-3f);
        }
        frames(1);
    }
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3})) << "one star after the other";
    EXPECT_EQ(label->text, "3");
    EXPECT_FALSE(panel->isShown()) << "hidden 2 s after the third";
    EXPECT_NEAR(panelY(), -shownY, 1e-3f) << "slid out above the top edge";
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "only moved and faded";
    EXPECT_NEAR(label->color().a, 0, 1e-3f);
}

TEST_F(StarPanelTest, AStarArrivingWhileThePanelSlidesOutBringsItBackFromWhereItWas) {
    frames(1);
    panel->addStarAfterDelay(0.1f);
    // The wait ends after 120 frames, and 8 more take the panel part of the way. The two asserts
    // below make sure that it is really between its end positions.
    frames(120 + 8);  // hidden at 2 s, partway out
    ASSERT_FALSE(panel->isShown());
    const float partway = panelY();
    const float shownY = panel->shownPosition().y;
    ASSERT_GT(partway, -shownY);
    ASSERT_LT(partway, shownY);
    panel->addStarAfterDelay(0.1f);
    // No frame has run since the call: the panel must not jump to either end before it slides
    // back.
    EXPECT_NEAR(panelY(), partway, 1e-3f);
    frames(20);
    EXPECT_NEAR(panelY(), shownY, 1e-3f);
}

TEST_F(StarPanelTest, TheCountShownFollowsAChangeMadeElsewhereWithinASecond) {
    frames(1);
    // Written behind StarManager's back, with no arrival to refresh the label. 61 frames give the
    // panel a little over a second to notice.
    settings.store().setInt(kStoredKey, 40);
    frames(61);
    EXPECT_EQ(label->text, "40");
}

TEST_F(StarPanelTest, AHiddenPanelIsActivatedTransparentByTheFirstArrivalAndItsBurstStillStartsOverThePoint) {
    panel->coinParticleImage = emitter;
    panel->gameObject().setActive(false);
    panel->animateCoinsFromWorldPosition({1, 2, 0}, 1);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->isShown());
    EXPECT_NEAR(label->color().a, 0, 1e-3f) << "fades in from transparent";
    const engine::Vector3 first = emitter->transform().position();
    // Moved away on purpose, so that the second call has to place the emitter again. Both calls
    // must agree, although the first one found the panel inactive.
    emitter->transform().setPosition({0, 0, 0});
    panel->animateCoinsFromWorldPosition({1, 2, 0}, 1);
    EXPECT_NEAR(engine::Vector3::distance(emitter->transform().position(), first), 0, 1e-3f);
    // Guards the comparison above: a burst left near the origin by both calls would match as well.
    EXPECT_GT(first.magnitude(), 1.0f);
    frames(20);
    EXPECT_NEAR(label->color().a, 1, 1e-3f);
}

}  // namespace
