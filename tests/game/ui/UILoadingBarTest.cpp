/*
 * Checks how the loading bar turns progress into a drawn width, when it finishes and what happens
 * to its screen afterwards. The fixture builds a 600-unit bar whose progress comes either from
 * elapsed time or from setProgress, and counts completions through a listener. The bonus progress
 * is static and outlives a single bar, so the fixture clears it around each test.
 */
#include "game/ui/UILoadingBar.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::kFrame;

class LoadingBarScreenTest : public ::testing::Test {
  protected:
    // Cleared on both sides: a bonus left by an earlier test would widen this one's bar, and one
    // left here would leak into later tests.
    LoadingBarScreenTest() { UILoadingBar::additionalProgress = 0; }
    ~LoadingBarScreenTest() override { UILoadingBar::additionalProgress = 0; }

    // A loading screen with a bar stretched across its 600-unit container, and a hidden play button when
    // asked.
    UILoadingBar& make(bool withPlayButton = false, bool elapsedTime = true) {
        // The screen stays inactive until its container, button and listener are wired, so the bar
        // comes alive fully configured.
        engine::GameObject* screen = engine::GameObject::createInactive("Loading");
        screen->addComponent<engine::Canvas>();
        auto* bar = screen->addComponent<UILoadingBar>();
        bar->updateProgressBasedOnElapsedTime = elapsedTime;
        engine::GameObject& container = uitest::child(*screen, "Container");
        engine::RectTransform::of(container).setSizeDelta({600, 40});
        engine::GameObject& fill = uitest::child(container, "LevelProgressBar");  // stretched across it
        engine::RectTransform::of(fill).setAnchors({0, 0}, {1, 1});
        // With anchors at the parent's corners, a zero size delta makes the fill exactly as wide
        // as the container, 600 units.
        engine::RectTransform::of(fill).setSizeDelta({0, 0});
        fill.addComponent<engine::Image>();
        bar->loadingBarContainer = &container;
        if (withPlayButton) {
            engine::GameObject& play = uitest::child(*screen, "Play");
            bar->playButton = play.addComponent<engine::Button>();
            play.setActive(false);
        }
        bar->completionListeners.connect([this] { ++completions; });
        screen->setActive(true);
        return *bar;
    }
    // The drawn width of the bar.
    static float drawnWidth(UILoadingBar& bar) { return bar.progressBar->rect().width; }

    uitest::UiTestScene scene;
    int completions = 0;
};

TEST_F(LoadingBarScreenTest, WithTheDefaultsFillsInTwoSecondsFinishesOnceAndFadesOut) {
    // A handle rather than a reference, because the bar destroys itself during the test and the
    // handle then tests false.
    engine::Handle<UILoadingBar> bar = &make();
    scene.frames(1);
    ASSERT_TRUE(bar->progressBar);
    EXPECT_FLOAT_EQ(bar->progressBarWidth, 600);
    scene.seconds(1.9f);
    EXPECT_FALSE(bar->finished);
    EXPECT_NEAR(bar->progress, 0.96f, 0.01f);  // 1.92 s of 2
    scene.seconds(0.15f);
    EXPECT_TRUE(bar->finished);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(drawnWidth(*bar), 600);
    bar->setProgress(1);  // finished bars do not finish again
    EXPECT_EQ(completions, 1);
    scene.seconds(0.2f);  // a frame's wait, then 0.1 s of fading
    EXPECT_FALSE(bar);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingBarScreenTest, WithAPlayButtonShowsItAndHidesTheBarInsteadOfLeaving) {
    engine::Handle<UILoadingBar> bar = &make(true);
    scene.seconds(2.2f);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->playButton->gameObject().activeSelf());
    EXPECT_FALSE(bar->loadingBarContainer->activeSelf());
    // Waiting well past the usual fade shows that the screen stays until the player acts.
    scene.seconds(1);
    EXPECT_TRUE(bar);
}

TEST_F(LoadingBarScreenTest, DrawsProgressWithinBoundsWithTheEmptyThresholdAndTheBonus) {
    UILoadingBar& bar = make(false, false);
    // Holds the bar open, so that the cases reaching 1 do not finish it before the later ones run.
    bar.finishWhenProgressReachedOne = false;
    scene.frames(1);
    struct Case {
        float progress;
        float bonus;
        float drawn;  // of 1
    };
    // Progress of 0.04 counts as empty, yet the bonus is still drawn: 0.04 with a bonus of 0.1
    // gives 0.1, not 0.14. Sums above 1 are capped, as in 0.9 + 0.5.
    const Case cases[] = {
        {0.5f, 0, 0.5f},    {0.04f, 0, 0}, {0.04f, 0.1f, 0.1f},
        {0.5f, 0.1f, 0.6f}, {1.7f, 0, 1},  {0.9f, 0.5f, 1},
    };
    for (const Case& c : cases) {
        UILoadingBar::additionalProgress = c.bonus;
        bar.setProgress(c.progress);
        EXPECT_LE(bar.progress, 1.f);
        EXPECT_NEAR(drawnWidth(bar), c.drawn * 600, 0.01f) << c.progress << " + " << c.bonus;
    }
    bar.minProgress = 0.5f;
    UILoadingBar::additionalProgress = 0;
    bar.setProgress(0.5f);
    // The minimum compresses the remaining range: 0.5 + 0.5 * (1 - 0.5) = 0.75 of the width, which
    // is 450 units.
    EXPECT_NEAR(drawnWidth(bar), 0.75f * 600, 0.01f);
}

TEST_F(LoadingBarScreenTest, ASecondBarStartsWithTheBonusOfTheFirst) {
    UILoadingBar& first = make(false, false);
    scene.seconds(4);  // 4 s of a 20 s creep
    EXPECT_NEAR(UILoadingBar::additionalProgress, 0.2f, 0.01f);
    engine::destroy(&first.gameObject());
    UILoadingBar& second = make(false, false);
    scene.frames(1);
    // The new bar has no progress of its own, so about 120 units come from the inherited bonus
    // alone; the tolerance is 12 units.
    EXPECT_NEAR(drawnWidth(second), 0.2f * 600, 0.02f * 600);
}

TEST_F(LoadingBarScreenTest, AHeldBarFinishesOnlyOnTheFrameAfterFinishingIsAllowedAgain) {
    UILoadingBar& bar = make(false, false);
    bar.finishWhenProgressReachedOne = false;
    scene.frames(1);
    bar.setProgress(1);
    scene.seconds(1);
    EXPECT_FALSE(bar.finished);
    EXPECT_EQ(completions, 0);
    bar.finishWhenProgressReachedOne = true;
    // Setting the flag has no immediate effect; the bar notices it on its next update, which is
    // why one more frame follows.
    EXPECT_FALSE(bar.finished);
    scene.frames(1);
    EXPECT_TRUE(bar.finished);
    EXPECT_EQ(completions, 1);
}

}  // namespace
