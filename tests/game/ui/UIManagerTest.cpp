/*
 * Exercises the base screen's life cycle: fading in on creation, fading out and being destroyed,
 * ignoring early clicks, and passing button clicks on to the game flow. Screens come from an
 * in-memory template, while a GameManager with a test transition stands behind the click handlers.
 * Time moves only when a test steps the scene, in frames of 1/64 s, which lets the limits be
 * checked to the frame. Handles are used wherever a screen is expected to disappear.
 */
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/screen.h"
#include "engine/scene/handle.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/services/KestraneApiWrapper.h"
#include "game/ui/SafeArea.h"
#include "game/ui/UITransition.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::kFrame;

// A screen that records the hides that reach it.
class RecordingScreen : public UIManager {
    PP_TYPE_INLINE(RecordingScreen, UIManager)
  public:
    int hides = 0;
    // Negative until a hide arrives, so it cannot be confused with a real duration, including
    // zero.
    float lastDuration = -1;
    using UIManager::hideAndDestroy;
    // Only records the call and does not forward to the base, so the screen survives and repeated
    // hides can be counted.
    void hideAndDestroy(float duration) override {
        ++hides;
        lastDuration = duration;
    }
};

// Counts skips in place of performing them, so a test can tell which level a click reached and how
// often.
class SkippableLevel : public Level {
    PP_TYPE_INLINE(SkippableLevel, Level)
  public:
    int skips = 0;
    void handleSkip() override { ++skips; }
};

class UIManagerTest : public ::testing::Test {
  protected:
    UIManagerTest() {
        // The two graphics have different alphas below 1, so a fade that ended at full opacity, or
        // one that touched the inactive branch, would show up in the checks.
        scene.addTemplate("tests/ui/screen", [](engine::GameObject& root) {
            root.addComponent<engine::Canvas>();
            root.addComponent<UIManager>();
            uitest::image(root, "Panel", 0.6f);
            engine::GameObject& hidden = uitest::child(root, "Hidden");
            uitest::image(hidden, "Badge", 0.8f);
            hidden.setActive(false);
            uitest::child(root, "Frame").addComponent<SafeArea>();
        });
        scene.addTemplate("tests/ui/transition", [](engine::GameObject& root) {
            root.addComponent<engine::Canvas>();
            root.addComponent<UITransition>()->transitionInDuration = 0.25f;
            uitest::image(root, "Cover");
        });
    }

    UIManager& createScreen() { return *scene.instantiate("tests/ui/screen").getComponent<UIManager>(); }
    engine::Image& panel(UIManager& screen) {
        return *screen.transform().find("Panel")->gameObject().getComponent<engine::Image>();
    }
    // The path goes through the inactive "Hidden" object, so this lookup relies on find reaching
    // inactive children.
    engine::Image& badge(UIManager& screen) {
        return *screen.transform().find("Hidden/Badge")->gameObject().getComponent<engine::Image>();
    }
    // A game manager whose game transition is the test template, showing `screen`.
    GameManager& gameFlow(UIManager* screen) {
        engine::GameObject* object = engine::GameObject::create("Game");
        PrefabRefs* refs = object->addComponent<PrefabRefs>();
        refs->gameTransition = PrefabRefs::Template("tests/ui/transition");
        GameManager* game = object->addComponent<GameManager>();
        // Stops the manager from loading a level by itself, which would bring in objects that the
        // tests count.
        game->loadLevelOnStart = false;
        // May be null, for tests in which the manager has no current screen.
        game->ui = screen;
        return *game;
    }

    uitest::UiTestScene scene;
};

TEST_F(UIManagerTest, CreatingAScreenFadesEachActiveGraphicInFromZeroToItsOwnAlpha) {
    UIManager& screen = createScreen();
    EXPECT_FLOAT_EQ(panel(screen).alpha(), 0.f);
    EXPECT_TRUE(screen.isFadingIn());

    scene.seconds(0.25f);
    EXPECT_GT(panel(screen).alpha(), 0.f);
    EXPECT_LT(panel(screen).alpha(), 0.6f);

    scene.seconds(0.1f);  // 0.35 s
    EXPECT_NEAR(panel(screen).alpha(), 0.6f, 1e-3f) << "back to its own alpha, not to 1";
    EXPECT_FLOAT_EQ(badge(screen).alpha(), 0.8f) << "graphics under an inactive object are left alone";
    // The alpha has already arrived at 0.35 s; the extra frame lets the screen drop its fading
    // state.
    scene.frames(1);
    EXPECT_FALSE(screen.isFadingIn());
}

TEST_F(UIManagerTest, ATemplateWithFadeInOffKeepsItsAlpha) {
    scene.addTemplate("tests/ui/plainScreen", [](engine::GameObject& root) {
        // fadeIn is changed inside the template, so the value is set before the instantiated copy
        // starts.
        root.addComponent<UIManager>()->fadeIn = false;
        uitest::image(root, "Panel", 0.6f);
    });
    UIManager& screen = *scene.instantiate("tests/ui/plainScreen").getComponent<UIManager>();
    EXPECT_FLOAT_EQ(panel(screen).alpha(), 0.6f);
    EXPECT_FALSE(screen.isFadingIn());
}

TEST_F(UIManagerTest, CreationFindsTheSafeAreaAndTheCanvasOfTheScreen) {
    UIManager& screen = createScreen();
    ASSERT_TRUE(screen.safeArea);
    EXPECT_EQ(screen.safeArea->gameObject().name(), "Frame");
    EXPECT_EQ(screen.canvas.get(), screen.getComponent<engine::Canvas>());
}

TEST_F(UIManagerTest, HideAndDestroyFadesOutAndDestroysTheScreenAfterFourTenthsOfASecond) {
    UIManager& screen = createScreen();
    // Lets the 0.35 s fade-in finish first, so that the alphas seen below belong to the fade-out
    // alone.
    scene.seconds(0.5f);
    engine::Handle<UIManager> handle(&screen);

    screen.hideAndDestroy();
    // Input closes at the call itself and not at the end of the fade, so a vanishing screen takes
    // no more clicks.
    EXPECT_FALSE(screen.inputEnabled);
    // 24 frames, still short of 0.4 s: the panel must be partly faded and the screen still alive.
    scene.seconds(0.375f);
    ASSERT_TRUE(handle);
    EXPECT_GT(panel(screen).alpha(), 0.f);
    EXPECT_LT(panel(screen).alpha(), 0.6f);

    scene.seconds(0.025f);  // 0.4 s after the call
    EXPECT_FALSE(handle);
}

TEST_F(UIManagerTest, HideAndDestroyWithZeroDurationClearsAtOnceAndDestroysOnTheNextStep) {
    UIManager& screen = createScreen();
    scene.seconds(0.5f);
    engine::Handle<UIManager> handle(&screen);

    screen.hideAndDestroy(0);
    EXPECT_FLOAT_EQ(panel(screen).alpha(), 0.f);
    // The instant clear also skips graphics under inactive objects, as the fade-in does.
    EXPECT_FLOAT_EQ(badge(screen).alpha(), 0.8f);
    scene.frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(UIManagerTest, HideAndDestroyAfterDelayReachesTheSubclassOverride) {
    engine::GameObject* object = engine::GameObject::create("Recording");
    RecordingScreen* screen = object->addComponent<RecordingScreen>();
    screen->hideAndDestroyAfterDelay(0.5f, 0.2f);
    // 31 frames of 1/64 s, one short of the 0.5 s delay, so the hide must fall on the next frame.
    // It has to go through the virtual call for the recording subclass to see it.
    scene.seconds(0.484375f);
    EXPECT_EQ(screen->hides, 0);
    scene.frames(1);
    EXPECT_EQ(screen->hides, 1);
    EXPECT_FLOAT_EQ(screen->lastDuration, 0.2f);
}

TEST_F(UIManagerTest, AClickCountsAsRightAfterEnablingForLessThanHalfASecondAfterTheStart) {
    UIManager& screen = createScreen();
    scene.frames(1);  // starts
    const float started = engine::Time::time();
    // The timestamp is taken when the screen starts, on its first frame, and not when it is
    // instantiated.
    EXPECT_FLOAT_EQ(screen.enabledTimestamp, started);
    struct Case {
        int framesAfterStart;
        bool rightAfter;
    };
    // The limit is exclusive: 31 frames are 0.484 s and still count, while 32 frames are exactly
    // 0.5 s and do not. The cases must stay in ascending order, because the loop below only moves
    // time forward from a common start.
    for (Case c : {Case{0, true}, Case{31, true}, Case{32, false}, Case{40, false}}) {
        while (engine::Time::time() - started < c.framesAfterStart * kFrame)
            scene.frames(1);
        EXPECT_EQ(screen.isClickRightAfterEnabling(), c.rightAfter) << c.framesAfterStart << " frames after";
    }
}

TEST_F(UIManagerTest, DismissModalHidesOnceAndOnlyLaterThanThreeQuartersOfASecond) {
    engine::GameObject* object = engine::GameObject::create("Modal");
    RecordingScreen* screen = object->addComponent<RecordingScreen>();
    scene.frames(1);
    // The comparison is strict, so a dismissal at exactly 0.75 s is ignored and leaves the modal
    // open for a later one. The 49th frame is the first that works.
    scene.frames(48);  // exactly 0.75 s after the start
    screen->dismissModal();
    EXPECT_EQ(screen->hides, 0);
    EXPECT_FALSE(screen->modalDismissed);

    scene.frames(1);
    screen->dismissModal();
    // The recording override leaves the screen alive, so only the modalDismissed flag can stop
    // this second call from hiding again.
    screen->dismissModal();
    EXPECT_EQ(screen->hides, 1);
    EXPECT_FLOAT_EQ(screen->lastDuration, UIManager::kDefaultHideDuration);
    EXPECT_TRUE(screen->modalDismissed);
}

TEST_F(UIManagerTest, TwoAdvanceClicksInOneFrameAdvanceTheLevelOnce) {
    UIManager& screen = createScreen();
    gameFlow(&screen);
    scene.frames(1);

    // No frame passes between the two clicks, so the guard must take effect within the first call
    // and cannot wait for an update.
    screen.handleAdvanceLevelClick();
    screen.handleAdvanceLevelClick();

    EXPECT_EQ(scene.log().count("transitionToNextLevel"), 1u);
    // A second transition object would mean that the second click had also got through.
    EXPECT_EQ(engine::findObjectsOfType<UITransition>().size(), 1u);
    EXPECT_FALSE(screen.inputEnabled);
}

TEST_F(UIManagerTest, EveryGameFlowHandlerActsOnceAndClosesTheScreenToFurtherClicks) {
    using Handler = std::function<void(UIManager&)>;
    const std::vector<std::pair<std::string, Handler>> handlers{
        {"advance", [](UIManager& s) { s.handleAdvanceLevelClick(); }},
        {"restart after failure", [](UIManager& s) { s.handleRestartGameAfterFailureClick(); }},
        {"restart after success", [](UIManager& s) { s.handleRestartGameAfterSuccessClick(); }},
        {"restart during gameplay", [](UIManager& s) { s.handleRestartGameDuringGameplayClick(); }},
        {"skip after failure", [](UIManager& s) { s.handleSkipLevelAfterFailureClick(); }},
        {"start level", [](UIManager& s) { s.handleStartLevel(); }},
    };
    // The manager has no current screen here, so each handler has to close the very screen it was
    // called on.
    gameFlow(nullptr);
    for (const auto& [name, handler] : handlers) {
        UIManager& screen = createScreen();
        handler(screen);
        EXPECT_FALSE(screen.inputEnabled) << name;
        // The advance handler logs the same entry itself; clearing the log makes sure that a match
        // can only come from the extra click below.
        scene.log().clear();
        screen.handleAdvanceLevelClick();
        EXPECT_FALSE(scene.log().contains("transitionToNextLevel")) << name << " then advance";
    }
    // The restart during gameplay sets this static flag, which would otherwise carry over into
    // later tests.
    KestraneApiWrapper::avoidIssuingStartEventNextTime = false;
}

TEST_F(UIManagerTest, RestartingCoversTheLevelWithTheGameTransitionAndHidesTheScreenWithinItsCover) {
    UIManager& screen = createScreen();
    gameFlow(&screen);
    scene.seconds(0.5f);
    engine::Handle<UIManager> handle(&screen);

    screen.handleRestartGameAfterSuccessClick();
    ASSERT_EQ(engine::findObjectsOfType<UITransition>().size(), 1u);
    // The cover takes 0.25 s, so the screen's fade lasts 0.9 * 0.25 = 0.225 s. That falls between
    // 14 and 15 frames, and the following frame takes it past the end.
    scene.seconds(0.9f * 0.25f);
    EXPECT_TRUE(handle) << "the fade takes 0.9 of the transition's cover time";
    scene.frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(UIManagerTest, RestartDuringGameplayKeepsTheNextStartEventFromThePublisher) {
    UIManager& screen = createScreen();
    gameFlow(&screen);
    // Starts from a known false, so that the true below can only come from the handler.
    KestraneApiWrapper::avoidIssuingStartEventNextTime = false;
    screen.handleRestartGameDuringGameplayClick();
    EXPECT_TRUE(KestraneApiWrapper::avoidIssuingStartEventNextTime);
    KestraneApiWrapper::avoidIssuingStartEventNextTime = false;
}

TEST_F(UIManagerTest, StartLevelHidesTheCurrentScreenAndShowsNoOther) {
    UIManager& screen = createScreen();
    GameManager& game = gameFlow(&screen);
    screen.handleStartLevel();
    EXPECT_FALSE(game.ui);
    // The default hide time; after it no screen may be left, neither the old one nor a
    // replacement.
    scene.seconds(0.4f);
    EXPECT_TRUE(engine::findObjectsOfType<UIManager>().empty());
}

TEST_F(UIManagerTest, TheSkipButtonSkipsTheFirstLevelInTheSceneAndKeepsTheScreenOpen) {
    UIManager& current = createScreen();
    GameManager& game = gameFlow(&current);
    engine::GameObject* holder = engine::GameObject::create("Levels");
    SkippableLevel* level = uitest::child(*holder, "Level").addComponent<SkippableLevel>();
    engine::GameObject* debugObject = engine::GameObject::create("Debug");
    // A separate screen that the manager does not know, standing for a debug overlay: its skip
    // button must act on the level without closing itself.
    UIManager* debug = debugObject->addComponent<UIManager>();

    debug->handleSkipClick();
    EXPECT_EQ(level->skips, 1);
    EXPECT_FALSE(game.ui) << "the gameplay screen replaces the current one";
    EXPECT_TRUE(debug->inputEnabled);

    // Only the level is deactivated, so a skip that still reached it would raise the count to 2.
    level->gameObject().setActive(false);
    debug->handleSkipClick();
    EXPECT_EQ(level->skips, 1) << "inactive levels are not found";
}

TEST_F(UIManagerTest, WideAspectRatioRisesFromHalfToFourFifthsOfTheHeight) {
    struct Case {
        int width, height;
        float expected;
    };
    // The ratio is width over height, mapped from 0.5..0.8 to 0..1 and clamped. For 900 x 1600 it
    // is 0.5625, giving 0.0625 / 0.3 = 0.2083; 1000 x 1000 exceeds the range and gives 1, and 900
    // x 1950 lies below it and gives 0.
    for (Case c : {Case{900, 1950, 0.f}, Case{900, 1600, 0.2083333f}, Case{300, 400, 0.8333333f},
                   Case{1000, 1000, 1.f}, Case{1000, 2000, 0.f}}) {
        engine::Screen::setSize(c.width, c.height);
        EXPECT_NEAR(UIManager::getWideAspectRatio(), c.expected, 1e-5f) << c.width << " x " << c.height;
    }
}

}  // namespace
