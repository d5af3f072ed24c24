// The completion step at the end of a chain and the HUD's continue button, over the game manager's flow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ContinueButton.h"
#include "game/core/ContinueButtonBehavior.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/core/LevelCompletionCelebration.h"
#include "game/core/LevelCompletionCutScene.h"
#include "game/core/NoOpLevelCompletionHandler.h"
#include "game/core/ShowContinueButtonWithDelay.h"
#include "game/core/SpawnEffectModel.h"
#include "game/ui/LevelUI.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;
using Events = std::vector<std::string>;

// Records what the flow asks of the services; a skip is answered at once, a reward when the test says.
class RecordingServices : public GameServices {
  public:
    std::vector<std::string> calls;
    // The callback of the latest reward request, empty until one is made. A test calls it to play
    // the moment the reward is earned.
    Action grantReward;

    // Calls back before returning, so whatever follows a skip runs within the press itself.
    void notifyLevelSkipped(int64_t, Action then) override { then(); }
    bool requireAdWhenNavigatingToNextLevel() override { return false; }
    void vibrateFailure() override {}
    bool isLowEndDevice() override { return false; }
    void selectHapticPreset(int) override {}
    void playLevelComplete() override { calls.push_back("sound"); }
    void vibrateSuccess() override { calls.push_back("haptic"); }
    // Reports the ad as shown without granting anything, which keeps request and reward apart. A
    // second request would replace the stored callback.
    bool showRewardAd(const std::string& placement, engine::Transform*, Action granted) override {
        calls.push_back("reward " + placement);
        grantReward = std::move(granted);
        return true;
    }
};

// Starts level 2 with recording services in place, so a test can compare service calls, events and
// screens from a clean beginning.
class LevelCompletionAndContinueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.start(2);
        auto owned = std::make_unique<RecordingServices>();
        // The pointer is taken before the move, because install takes over the ownership and
        // leaves the local one empty.
        services = owned.get();
        GameServices::install(std::move(owned));
        scene.frames(2);
        // Drops the events of the level's start, so each test's list begins empty.
        scene.takeEvents();
    }

    // A confetti spawner under a main camera, not spawning by itself.
    SpawnEffectModel* addConfetti() {
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        engine::GameObject* spawnerObject =
            engine::GameObject::createInactive("Confetti", &cameraObject->transform());
        auto* spawner = spawnerObject->addComponent<SpawnEffectModel>();
        spawner->model = engine::AssetRef<EffectModel>(std::string("tests/assets/confetti"));
        spawner->spawnOnStart = false;
        spawnerObject->setActive(true);
        return spawner;
    }

    // An inactive completion step in the loaded level.
    LevelCompletionCutScene* addStep() {
        // Left inactive so that each test picks the frame in which the step wakes, with its level
        // already set.
        engine::GameObject* object =
            engine::GameObject::createInactive("Completion", &scene.loaded()->transform());
        auto* step = object->addComponent<LevelCompletionCutScene>();
        step->level = scene.loaded();
        return step;
    }

    // Counts screens across the whole scene, so a duplicate shows up as 2 even when the manager
    // knows of one.
    int completeScreens() { return int(engine::findObjectsOfType<LevelCompleteUI>().size()); }

    RoadScene scene;
    RecordingServices* services = nullptr;
};

TEST_F(LevelCompletionAndContinueTest, TheStepFinishesInTheNextFrameAndShowsOneScreen) {
    SpawnEffectModel* confetti = addConfetti();
    LevelCompletionCutScene* step = addStep();
    Level* level = scene.loaded();
    // Shown inside a frame's tasks, the step starts in the next frame and finishes the level in the one
    // after.
    scene.act([&] { step->gameObject().setActive(true); });
    scene.frames(1);
    EXPECT_FALSE(level->finished) << "a wait of 0 resumes in a later frame";
    scene.frames(1);
    EXPECT_TRUE(level->finished);
    EXPECT_EQ(services->calls, (Events{"sound", "haptic"}));
    // The effect is created under the spawner, so its child count tells that the step triggered
    // it.
    EXPECT_GE(confetti->transform().childCount(), 1);

    // Long enough for the step's own delayed request, which falls between 1.4 and 1.6 s. The level
    // has no holding handler here, so the screen may be asked for twice and must still appear
    // once.
    scene.seconds(1.6f);
    EXPECT_EQ(completeScreens(), 1);
    EXPECT_EQ(scene.takeEvents(), (Events{"first completed 2", "second completed 2"}));

    scene.act([&] { scene.screen()->handleAdvanceLevelClick(); });
    ASSERT_TRUE(scene.runUntilStarted());
    // The stored index was 2 and the screen's start raised it to 3; the click just loads that
    // level.
    EXPECT_EQ(scene.storedIndex(), 3);
}

TEST_F(LevelCompletionAndContinueTest,
       HidingTheStepDuringTheWaitLeavesTheLevelFinishedWithoutAScreenRequest) {
    // A completion handler that holds the screen back, so only the step asks for it.
    scene.loaded()->gameObject().addComponent<NoOpLevelCompletionHandler>();
    LevelCompletionCutScene* step = addStep();
    scene.act([&] { step->gameObject().setActive(true); });
    // One frame to start the step and one to finish the level.
    scene.frames(2);
    ASSERT_TRUE(scene.loaded()->finished);
    EXPECT_EQ(completeScreens(), 0);
    scene.seconds(0.5f);
    // Half a second in, the step is still waiting to ask for the screen. Hiding it must cancel
    // that request, and the 2 s that follow run well beyond the point where it would have come.
    step->gameObject().setActive(false);
    scene.seconds(2.f);
    EXPECT_EQ(completeScreens(), 0);
    // Finishing alone reports nothing: the completion events belong to the screen request, which
    // never came.
    EXPECT_EQ(scene.takeEvents(), (Events{}));
}

TEST_F(LevelCompletionAndContinueTest, WithAHoldingHandlerTheStepRequestsTheScreenAfterItsDelay) {
    scene.loaded()->gameObject().addComponent<NoOpLevelCompletionHandler>();
    LevelCompletionCutScene* step = addStep();
    scene.act([&] { step->gameObject().setActive(true); });
    scene.frames(2);
    // The two waits bracket the delay: nothing at 1.4 s after the finish, one screen at 1.6 s.
    scene.seconds(1.4f);
    EXPECT_EQ(completeScreens(), 0);
    scene.seconds(0.2f);
    EXPECT_EQ(completeScreens(), 1);
    scene.frames(2);
    EXPECT_EQ(scene.takeEvents(), (Events{"first completed 2", "second completed 2"}));
}

TEST_F(LevelCompletionAndContinueTest, HandleLevelCompleteShowsOneScreenPerLevelInstance) {
    scene.act([&] { scene.loaded()->finishLevelWithSuccess(); });
    // Finishing the level already leads to a screen, so this direct call is the second request for
    // the same instance. It must add neither a screen nor another pair of events.
    scene.act([&] { scene.manager->handleLevelComplete(); });
    scene.frames(2);
    EXPECT_EQ(completeScreens(), 1);
    EXPECT_EQ(scene.takeEvents(), (Events{"first completed 2", "second completed 2"}));
}

TEST_F(LevelCompletionAndContinueTest, CelebrateCreatesOneEffectPerCall) {
    engine::GameObject* object = engine::GameObject::create("Celebration", &scene.loaded()->transform());
    auto* celebration = object->addComponent<LevelCompletionCelebration>();
    celebration->loveEffectPrefab = engine::AssetRef<engine::GameObject>(std::string("tests/assets/spark"));
    celebration->celebrate(LevelCompletionCelebration::CelebrationType::None);
    // The type None creates nothing, which makes 0 the base for the count below.
    EXPECT_EQ(object->transform().childCount(), 0);
    celebration->celebrate(LevelCompletionCelebration::CelebrationType::Love);
    celebration->celebrate(LevelCompletionCelebration::CelebrationType::Love);
    // Each Love call adds its own child and does not reuse the earlier one, so two calls give 2.
    EXPECT_EQ(object->transform().childCount(), 2);
}

// Adds a button and its behavior to the running level. The behavior decides how far a press goes:
// the plain one skips the level, the advancing one also completes it and moves on.
class ContinueButtonTest : public LevelCompletionAndContinueTest {
  protected:
    // A continue button with a label, resting at x 100.
    ContinueButton* makeButton(ContinueButtonType type, ContinueButtonBehavior* behavior) {
        engine::GameObject* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        // Kept inactive until the label, offset, type and behavior are set, because the button
        // begins its rollout by itself once it is shown.
        engine::GameObject* object = engine::GameObject::createInactive("Continue", &canvas->transform());
        engine::RectTransform::of(*object).setSizeDelta({200, 80});
        engine::RectTransform::of(*object).setAnchoredPosition({100, 0});
        object->addComponent<engine::Button>();
        auto* label = engine::GameObject::create("Label", &object->transform())->addComponent<engine::Text>();
        label->setText("Continue");
        auto* button = object->addComponent<ContinueButton>();
        button->text = label;
        // Part of the slide's target: the button ends at minus the label's preferred width minus
        // this offset.
        button->offsetX = 20;
        button->buttonType = type;
        button->continueButtonBehavior = behavior;
        object->setActive(true);
        return button;
    }
    template <class B>
    B* makeBehavior() {
        // Each behavior lives on an object of its own, so hiding the button does not switch it off
        // too.
        return engine::GameObject::create("Behavior")->addComponent<B>();
    }
};

TEST_F(ContinueButtonTest, APlainContinuePressReportsOneSkipHidesTheButtonAndMarksTheLevel) {
    ContinueButton* button = makeButton(ContinueButtonType::Continue, makeBehavior<ContinueButtonBehavior>());
    // Pressed inside a frame, as a real click would be; the two frames after it let the events go
    // out.
    scene.act([&] { button->handleContinueButtonClicked(); });
    scene.frames(2);
    EXPECT_EQ(scene.takeEvents(), (Events{"first skipped 2", "second skipped 2"}));
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_TRUE(scene.loaded()->wasContinueButtonUsed);
    // A plain press skips without completing, so the index does not move.
    EXPECT_EQ(scene.storedIndex(), 2);
}

TEST_F(ContinueButtonTest, AnAdvancingPressReportsOneSkipAndOneCompletionAndAdvances) {
    ContinueButton* button =
        makeButton(ContinueButtonType::Continue, makeBehavior<AdvanceLevelContinueButtonBehavior>());
    scene.act([&] { button->handleContinueButtonClicked(); });
    ASSERT_TRUE(scene.runUntilStarted());
    scene.frames(2);
    EXPECT_EQ(scene.storedIndex(), 3);
    // The order matters: the skip is reported first, then the completion, both for level 2, and
    // the start of level 3 comes last. One entry per listener shows that nothing was reported
    // twice.
    EXPECT_EQ(scene.takeEvents(), (Events{"first skipped 2", "second skipped 2", "first completed 2",
                                          "second completed 2", "first started 3", "second started 3"}));
}

TEST_F(ContinueButtonTest, ASkipPressWaitsForTheReward) {
    ContinueButton* button = makeButton(ContinueButtonType::Skip, makeBehavior<ContinueButtonBehavior>());
    scene.act([&] { button->handleContinueButtonClicked(); });
    scene.frames(2);
    // The press of a Skip button stops at the ad request. Until the reward is granted there is no
    // event and the button stays visible.
    EXPECT_EQ(services->calls, (Events{"reward Skip_Level"}));
    EXPECT_EQ(scene.takeEvents(), (Events{}));
    EXPECT_TRUE(button->gameObject().activeSelf());
    ASSERT_TRUE(services->grantReward);
    // Granting runs the stored callback, which carries out the skip and hides the button just as a
    // plain press does.
    scene.act([&] { services->grantReward(); });
    scene.frames(1);
    EXPECT_EQ(scene.takeEvents(), (Events{"first skipped 2", "second skipped 2"}));
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(ContinueButtonTest, TwoQuickRolloutsEndInOneSlideFromRest) {
    ContinueButton* button = makeButton(ContinueButtonType::Continue, nullptr);
    engine::RectTransform& rect = engine::RectTransform::of(button->gameObject());
    // The button's own rollout needs a few frames to create its tween, so the test waits before
    // reading it.
    scene.frames(4);
    // A copy, so the first tween can still be asked about after later rollouts have taken its
    // place.
    const engine::TweenHandle first = button->rolloutTween;
    ASSERT_TRUE(first.isActive());
    // Restarting in mid-slide must put the button back at x 100 first, or the new slide would
    // begin wherever the old one had got to.
    button->rollout();
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 100.f) << "back at rest";
    scene.frames(3);
    // Called again three frames later, close enough to overlap with the restart before it. Just
    // one slide may survive.
    button->rollout();
    scene.frames(3);
    EXPECT_FALSE(first.isActive());
    const float width = button->text->preferredWidth();
    // With a width of 0 the target would be the bare offset and the checks below would say little
    // about the label.
    ASSERT_GT(width, 0.f);
    scene.seconds(0.2f);
    // Still on the way at this point, which shows that the slide began afresh and no earlier one
    // has already carried the button to its end.
    EXPECT_GT(rect.anchoredPosition().x, -(width + 20));
    scene.seconds(0.4f);
    // For a label 120 wide the target would be -(120 + 20) = -140. The tolerance allows for
    // rounding at the end of the tween.
    EXPECT_NEAR(rect.anchoredPosition().x, -(width + 20), 1e-3f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 0.f);
}

// The level's HUD holds the button; the delayed offer sits in the level.
class ShowContinueButtonWithDelayTest : public ContinueButtonTest {
  protected:
    // Null when the level has no HUD or one of another type; the tests assert on this before using
    // it.
    LevelUI* hud() { return dynamic_cast<LevelUI*>(scene.loaded()->levelUi.get()); }
    ContinueButton* hiddenHudButton() {
        ContinueButton* button = makeButton(ContinueButtonType::Continue, nullptr);
        // Hidden before the HUD gets it, so a visible button later on is the work of a call made
        // by the test or the offer.
        button->gameObject().setActive(false);
        hud()->continueButton = button;
        return button;
    }
    // The parent decides whether the offer belongs to a level: under the level's transform it
    // does, with null it stands alone. Delay and behavior are set before it is activated.
    ShowContinueButtonWithDelay* addOffer(engine::Transform* parent, float delay) {
        engine::GameObject* object = engine::GameObject::createInactive("Offer", parent);
        auto* offer = object->addComponent<ShowContinueButtonWithDelay>();
        offer->skipDelay = delay;
        offer->behavior = makeBehavior<ContinueButtonBehavior>();
        object->setActive(true);
        return offer;
    }
};

TEST_F(ShowContinueButtonWithDelayTest, TheDelayPassesWithoutShowingTheButton) {
    ASSERT_NE(hud(), nullptr);
    ContinueButton* button = hiddenHudButton();
    addOffer(&scene.loaded()->transform(), 0.5f);
    // A full second beyond the 0.5 s delay, so a late appearance would be caught as well.
    scene.seconds(1.5f);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_EQ(scene.takeEvents(), (Events{}));
}

TEST_F(ShowContinueButtonWithDelayTest, DisablingTheOfferHidesTheHudsButton) {
    ASSERT_NE(hud(), nullptr);
    ContinueButton* button = hiddenHudButton();
    ShowContinueButtonWithDelay* offer = addOffer(&scene.loaded()->transform(), 0);
    // The test shows the button through the HUD itself, since the offer's delay does not. The call
    // returns the button it showed.
    ASSERT_EQ(hud()->showContinueButton(offer->behavior.get()), button);
    ASSERT_TRUE(button->gameObject().activeSelf());
    // Disabling the component is enough to hide the button, although its object stays active.
    offer->setEnabled(false);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_FALSE(offer->isSpecialLevel());
}

TEST_F(ShowContinueButtonWithDelayTest, OutsideALevelHidingDoesNothing) {
    ASSERT_NE(hud(), nullptr);
    ContinueButton* button = hiddenHudButton();
    // Without a parent there is no level above the offer, hence no HUD to reach. Neither the
    // direct hide nor the deactivation may touch the visible button.
    ShowContinueButtonWithDelay* offer = addOffer(nullptr, 0);
    hud()->showContinueButton(nullptr);
    offer->hideButton();
    offer->gameObject().setActive(false);
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_FALSE(offer->isSpecialLevel());
}

}  // namespace
