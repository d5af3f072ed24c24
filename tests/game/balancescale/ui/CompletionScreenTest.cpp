/*
 * Runs the level-complete screen, and the loading transition that its continue button starts, on
 * the fixture's fixed frame clock. The screen tests create the screen, let frames pass while slabs
 * fall, and read the panel's lists and the positions of its rectangles. The transition tests set a
 * duration range, call transition and then look among the scene's root objects for the loading
 * screen and the transition effects. Timing is judged by counting frames, so results may differ
 * from the ideal time by one frame where a tolerance is given.
 */
#include "game/balancescale/ui/BalanceScaleLevelCompleteUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/random/rand.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particle_image.h"
#include "game/balancescale/ui/CompletionScalePanel.h"
#include "game/balancescale/ui/GameLoadingUI.h"
#include "game/balancescale/ui/TransitionThroughLoadingScreen.h"
#include "game/ui/UITransition.h"
#include "tests/game/balancescale/ui/BalanceUiFixture.h"

namespace {

using balance_ui_test::BalanceUiFixture;
using balance_ui_test::kFrame;
using BalanceScale::BalanceScaleLevelCompleteUI;
using BalanceScale::CompletionScalePanel;
using BalanceScale::TransitionThroughLoadingScreen;

// Looks at the scene's roots only and asks for the component on the root itself, so one on a child
// isn't counted. Roots already marked as destroyed but still listed are left out.
template <class T>
int countInScene() {
    int count = 0;
    for (engine::GameObject* root : engine::Engine::current().scenes().activeScene().rootObjects())
        if (!root->isDestroyed() && root->getComponent<T>()) ++count;
    return count;
}

// Compares the whole name, so an instance with "(Clone)" after its name would not match the plain
// one.
int countNamed(const std::string& name) {
    int count = 0;
    for (engine::GameObject* root : engine::Engine::current().scenes().activeScene().rootObjects())
        if (!root->isDestroyed() && root->name() == name) ++count;
    return count;
}

class CompletionScreenTest : public BalanceUiFixture {
  protected:
    // Runs no frame, so a test can note the time before the first slab falls. The screen is a
    // scene root, and panel is taken from its reference.
    BalanceScaleLevelCompleteUI* showScreen() {
        screen = instantiate("balancescale/ui/level_complete").getComponent<BalanceScaleLevelCompleteUI>();
        panel = screen->completionScalePanel.get();
        return screen;
    }
    BalanceScaleLevelCompleteUI* screen = nullptr;
    CompletionScalePanel* panel = nullptr;
};

TEST_F(CompletionScreenTest, SlabsFallOnTheLeftFromTheStartAndOnTheRightFromHalfASecond) {
    showScreen();
    ASSERT_NE(panel, nullptr);
    const float shownAt = engine::Time::time();
    std::vector<float> left, right;
    // Ends once both sides are full, or after two seconds, so a slab that never comes leads to the
    // failed size checks below and not to an endless loop.
    while (engine::Time::time() - shownAt < 2 && (left.size() < 10 || right.size() < 8)) {
        frames(1);
        const float t = engine::Time::time() - shownAt;
        // Notes the current time once for each slab that appeared in this frame, which makes entry
        // i the time of slab i.
        while (left.size() < panel->leftSlabs.size())
            left.push_back(t);
        while (right.size() < panel->rightSlabs.size())
            right.push_back(t);
    }
    // Must hold before front() and back() are used, which are undefined on an empty vector.
    ASSERT_EQ(left.size(), 10u);
    ASSERT_EQ(right.size(), 8u);
    // Times from the first slab, which falls in the screen's first frame.
    const float start = left.front();
    EXPECT_LE(start, kFrame);
    // Ten left slabs have nine gaps of 0.1 s, so the last falls at 0.9 s. The right side starts at
    // 0.5 s and its eight slabs add seven gaps, giving 1.2 s. One frame of slack covers a slab
    // that can appear only when a frame runs.
    EXPECT_GE(left.back() - start, 0.9f - kFrame);
    EXPECT_LE(left.back() - start, 0.9f + kFrame);
    EXPECT_GE(right.front() - start, 0.5f);
    EXPECT_LE(right.front() - start, 0.5f + kFrame);
    EXPECT_GE(right.back() - start, 1.2f - kFrame);
    EXPECT_LE(right.back() - start, 1.2f + kFrame);
    for (const std::vector<float>* side : {&left, &right})
        for (size_t i = 1; i < side->size(); ++i)
            EXPECT_NEAR((*side)[i] - (*side)[i - 1], 0.1f, kFrame) << i;
    // Ten more frames show that the fall has ended: 10 + 8 stays 18.
    frames(10);
    EXPECT_EQ(panel->slabCount(), 18);
}

TEST_F(CompletionScreenTest, EachSlabStacksOnTheOnesBelowIt) {
    showScreen();
    seconds(2);
    ASSERT_EQ(panel->leftSlabs.size(), 10u);
    for (size_t i = 0; i < panel->leftSlabs.size(); ++i) {
        engine::RectTransform& slab = panel->leftSlabs[i].get()->rectTransform();
        // Slab i rests i slab heights above the bottom of the stack: slab 0 at 0, slab 3 at three
        // heights.
        EXPECT_FLOAT_EQ(slab.anchoredPosition().y, slab.height() * float(i)) << i;
        EXPECT_EQ(slab.transform().parent(), &panel->leftStack.get()->transform());
    }
}

TEST_F(CompletionScreenTest, AfterAllEighteenSlabsTheScaleTopRestsAtMinusEighteen) {
    showScreen();
    // The last slab falls at about 1.2 s, which leaves more than a second for the top to come to
    // rest. It sinks one unit per slab, 18 in total.
    seconds(2.5f);
    EXPECT_FLOAT_EQ(panel->scaleTop.get()->rectTransform().anchoredPosition().y, -18);
}

TEST_F(CompletionScreenTest, TheScaleTopNeverSinksBelowItsLowestPoint) {
    showScreen();
    seconds(2.5f);
    // 18 + 30 gives 48 slabs. One unit each would put the top at -48, but it stops at kLowestTop
    // while the slab count goes on rising.
    for (int i = 0; i < 30; ++i)
        panel->addCoinSlab();
    seconds(1.5f);
    EXPECT_EQ(panel->slabCount(), 48);
    EXPECT_FLOAT_EQ(panel->scaleTop.get()->rectTransform().anchoredPosition().y,
                    CompletionScalePanel::kLowestTop);
}

TEST_F(CompletionScreenTest, ACoinSlabGoesRightOnlyWhileTheRightHasFewerWholeFives) {
    showScreen();
    panel->gameObject().setActive(false);  // no automatic slabs
    panel->gameObject().setActive(true);
    // Empties both lists, so the pattern starts from zero on each side whatever fell when the
    // screen was made.
    panel->leftSlabs.clear();
    panel->rightSlabs.clear();
    std::vector<char> sides;
    for (int i = 0; i < 12; ++i) {
        const size_t before = panel->rightSlabs.size();
        panel->addCoinSlab();
        sides.push_back(panel->rightSlabs.size() > before ? 'R' : 'L');
    }
    // The sides are compared by size / 5. The first five slabs go left, as 0 is not fewer than 0.
    // Then the left has one whole five, and the right takes slabs until it has five too. At 1
    // against 1 the eleventh goes left again.
    EXPECT_EQ(std::string(sides.begin(), sides.end()), "LLLLLRRRRRLL");
}

TEST_F(CompletionScreenTest, TheCurrencyAnimationEmptiesBothSidesAndFliesHalfAsManyCoins) {
    showScreen();
    seconds(2.5f);
    engine::UIParticleImage* emitter = panel->coinAttractionEmitter.get();
    panel->showCurrencyAnimation();
    EXPECT_EQ(panel->slabCount(), 0);
    // Half of the 18 slabs that were on the scale. The slab count is already 0 here, so the number
    // of coins has to be worked out before the lists are emptied.
    EXPECT_EQ(emitter->burstCount, 9);
    seconds(0.2f);
    EXPECT_TRUE(emitter->isPlaying());
    // 1.7 s after the call the top is back at 0, its place with no slabs, and the slab objects
    // have left the stack.
    seconds(1.5f);
    EXPECT_FLOAT_EQ(panel->scaleTop.get()->rectTransform().anchoredPosition().y, 0);
    EXPECT_TRUE(panel->leftStack.get()->transform().children().empty());
}

TEST_F(CompletionScreenTest, TheFirstContinueSlidesTheButtonDownAndAdvancesOnceASecondDoesNothing) {
    showScreen();
    seconds(1);
    engine::RectTransform& button = engine::RectTransform::of(screen->continueButton.get()->gameObject());
    const float y0 = button.anchoredPosition().y;
    screen->handleContinueButtonClick();
    // Input is turned off within the click itself; that is what makes the second click below do
    // nothing.
    EXPECT_FALSE(screen->inputEnabled);
    EXPECT_EQ(countNamed(TransitionThroughLoadingScreen::kObjectName), 1);
    seconds(0.1f);
    EXPECT_GT(button.anchoredPosition().y, y0);  // an in-back ease winds up first
    screen->handleContinueButtonClick();
    EXPECT_EQ(countNamed(TransitionThroughLoadingScreen::kObjectName), 1);
    // 0.1 s runs 6 frames and 0.4 s runs 26, together 32 frames or exactly half a second, by which
    // time the button is 500 units below its start.
    seconds(0.4f);
    EXPECT_FLOAT_EQ(button.anchoredPosition().y, y0 - 500);
}

class LoadingTransitionTest : public BalanceUiFixture {
  protected:
    // Equal bounds fix the drawn delay, so a test knows when the exit begins. The object carries
    // the name that countNamed looks for, and onCompleted only counts its calls and notes the
    // time.
    TransitionThroughLoadingScreen* make(float low, float high) {
        auto* object = engine::GameObject::create(TransitionThroughLoadingScreen::kObjectName);
        auto* loading = object->addComponent<TransitionThroughLoadingScreen>();
        loading->duration = {low, high};
        loading->onCompleted = [this]() -> engine::Task {
            ++completions;
            completedAt = engine::Time::time();
            return {};
        };
        return loading;
    }
    int completions = 0;
    float completedAt = -1;
};

TEST_F(LoadingTransitionTest, TheLoadingScreenShowsBetweenTheTwoTransitions) {
    TransitionThroughLoadingScreen* loading = make(2, 2);
    loading->transition();
    // The first transition exists as soon as transition() returns, before a frame has run.
    EXPECT_EQ(countInScene<UITransition>(), 1);
    // One second in, the first transition is over and the loading screen stands alone. After four
    // seconds the exit, which begins at 2 s, is over as well, and the loading object has removed
    // itself too.
    seconds(1);
    EXPECT_TRUE(loading->gameLoadingUi);
    EXPECT_EQ(countInScene<BalanceScale::GameLoadingUI>(), 1);
    EXPECT_EQ(countInScene<UITransition>(), 0);
    seconds(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(countInScene<BalanceScale::GameLoadingUI>(), 0);
    EXPECT_EQ(countNamed(TransitionThroughLoadingScreen::kObjectName), 0);
}

TEST_F(LoadingTransitionTest, TheSecondTransitionStartsAtTheDrawnTime) {
    TransitionThroughLoadingScreen* loading = make(2, 2);
    loading->transition();
    EXPECT_FLOAT_EQ(loading->exitDelay, 2);
    // Two seconds are 128 frames. After 127 the exit may not have begun, and after 129 it must
    // have.
    frames(127);
    EXPECT_EQ(countInScene<UITransition>(), 0);
    frames(2);
    EXPECT_EQ(countInScene<UITransition>(), 1);
}

TEST_F(LoadingTransitionTest, TheDefaultRangeDrawsBetweenOneAndTwoAndAHalfSeconds) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // A fixed seed makes each draw repeatable, and six seeds try several delays within the
        // range.
        engine::Rand::initState(seed);
        auto* loading = engine::GameObject::create("Loading")->addComponent<TransitionThroughLoadingScreen>();
        EXPECT_FLOAT_EQ(loading->duration.minimum, 1);
        EXPECT_FLOAT_EQ(loading->duration.maximum, 2.5f);
        loading->transition();
        EXPECT_GE(loading->exitDelay, 1);
        EXPECT_LE(loading->exitDelay, 2.5f);
        // Stops at least one frame short of the delay. A delay of 1.3 s is 83.2 frames, cut to 83,
        // less one is 82; the three frames further down make 85, which is past it.
        const int before = int(loading->exitDelay / kFrame) - 1;
        frames(before);
        EXPECT_EQ(countInScene<UITransition>(), 0) << seed;
        frames(3);
        EXPECT_EQ(countInScene<UITransition>(), 1) << seed;
        // Lets this run finish, since a transition left in the scene would be counted for the next
        // seed.
        seconds(2);
    }
}

TEST_F(LoadingTransitionTest, OnCompletedRunsEvenWhenTheLoadingScreenWasNeverCreated) {
    // With this template unset no loading screen can be made, yet the completion must still run,
    // or whatever waits for it would never go on.
    refs->gameLoadingUi = BalanceUiFixture::Template();
    TransitionThroughLoadingScreen* loading = make(1, 1);
    loading->transition();
    seconds(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingTransitionTest, AnExitBeforeTheLoadingScreenCameLeavesNoLoadingScreenBehind) {
    // A zero delay makes the exit due at once, ahead of the loading screen. Completion must still
    // run exactly once, and a loading screen must not be left in the scene afterwards.
    TransitionThroughLoadingScreen* loading = make(0, 0);
    loading->transition();
    seconds(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(countInScene<BalanceScale::GameLoadingUI>(), 0);
}

TEST_F(LoadingTransitionTest, WithoutATransitionTemplateTheActionsStillRun) {
    // Without this template there is no effect to wait for, so the steps hung on the two
    // transitions have to run by themselves: the loading screen is gone again and the completion
    // has run once.
    refs->circleCornerTransition = BalanceUiFixture::Template();
    TransitionThroughLoadingScreen* loading = make(1, 1);
    loading->transition();
    seconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(countInScene<BalanceScale::GameLoadingUI>(), 0);
}

}  // namespace
