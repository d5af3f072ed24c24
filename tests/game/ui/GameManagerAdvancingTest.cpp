// The game manager's decisions when a level ends (advance, replay, restart, skip, failure) and the level
// analytics with their suppression rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/core/ReplayedLevel.h"
#include "game/core/SpecialLevelDefinition.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;
using Events = std::vector<std::string>;

// Gives 0 when no level is loaded or the level has no definition, so a check fails on the number
// instead of crashing on a null pointer.
int levelNumber(const RoadScene& scene) {
    const Level* level = scene.loaded();
    return level && level->levelDefinition ? level->levelDefinition->localLevelIndex : 0;
}

// Refuses every restart, and otherwise behaves like a plain level.
class NoRestartLevel : public Level {
    PP_TYPE_INLINE(NoRestartLevel, Level)

  public:
    bool canRestartLevel() override { return false; }
};

// Records what the game manager asks of the services; a skip waits until the test answers it.
class RecordingServices : public GameServices {
  public:
    // Compared as a whole and in order by the tests. The overrides that aren't recorded, such as
    // the low-end check and the haptic presets, are left out so that they don't disturb those
    // lists.
    std::vector<std::string> calls;
    bool requireAd = false;
    Action answerSkip;

    // Keeps the continuation instead of calling it. The game manager can't advance until the test
    // calls answerSkip, which makes the waiting visible.
    void notifyLevelSkipped(int64_t levelIndex, Action then) override {
        calls.push_back("skipped " + std::to_string(levelIndex));
        answerSkip = std::move(then);
    }
    bool requireAdWhenNavigatingToNextLevel() override {
        calls.push_back("ad required?");
        return requireAd;
    }
    void vibrateFailure() override { calls.push_back("failure vibration"); }
    bool isLowEndDevice() override { return false; }
    void selectHapticPreset(int) override {}
};

class GameManagerAdvancingTest : public ::testing::Test {
  protected:
    // Fails the loaded level inside a frame; returns that frame.
    int64_t failLevel() {
        // Stays -1 if the action never ran. The frame is read inside the action because the
        // recorded events carry frame numbers, and those have to be compared with the frame of the
        // failure itself.
        int64_t frame = -1;
        scene.act([&] {
            frame = engine::Time::frameCount();
            scene.loaded()->finishLevelWithFailure();
        });
        return frame;
    }
    // Restarts from the failed screen's retry and waits for the new instance.
    void retry() {
        // Needs the failed screen to be showing. The ASSERT only leaves this helper, so after a
        // failure here the calling test still runs on.
        scene.act([&] { scene.screen()->handleRestartGameAfterFailureClick(); });
        ASSERT_TRUE(scene.runUntilStarted());
    }
    RoadScene scene;
};

TEST_F(GameManagerAdvancingTest, FromTheThirdFailureOnEachFailureAlsoReportsExcessiveFailures) {
    scene.start(1);
    scene.frames(2);
    // Drops the events of the start, so that the next comparison holds only what the failure
    // caused.
    scene.takeEvents();
    failLevel();
    scene.frames(1);
    EXPECT_EQ(scene.takeEvents(), (Events{"first failed 1 Level failed", "second failed 1 Level failed"}));
    retry();
    scene.frames(1);
    // A retry after a failure counts as a new start, unlike a restart of a running level.
    EXPECT_EQ(scene.takeEvents(), (Events{"first started 1", "second started 1"})) << "no restart event";
    failLevel();
    scene.frames(1);
    EXPECT_EQ(scene.takeEvents(), (Events{"first failed 1 Level failed", "second failed 1 Level failed"}));
    retry();
    scene.takeEvents();
    // The log lines searched for below must come from the third failure and not from the first
    // two.
    scene.log.clear();

    const int64_t frame = failLevel();
    // The raw event list keeps the frame as a suffix, which takeEvents() leaves out. Failing in
    // frame 100 must give events ending in " @101".
    const std::string next = " @" + std::to_string(frame + 1);
    EXPECT_EQ(scene.events, (Events{})) << "the forwarders deliver one frame later";
    scene.frames(1);
    EXPECT_EQ(scene.events,
              (Events{"first failed 1 Level failed" + next, "second failed 1 Level failed" + next,
                      "first excessive 1 3" + next, "second excessive 1 3" + next}));
    const auto texts = scene.log.texts();
    const std::string failedLine =
        "Issuing Level Failed analytics event: Level Index: 1 Is Special: False Special Pack Name:  Special "
        "Level "
        "Index: 1 ";
    const std::string excessiveLine =
        "Issuing LevelExcessiveFailures analytics event: Level Index: 1 Is Special: False Special Pack Name: "
        " "
        "Special Level Index: 1 ";
    // Both lines must be present before their order is compared, since a missing one would give
    // the end iterator and a meaningless result.
    const auto failedAt = std::find(texts.begin(), texts.end(), failedLine);
    const auto excessiveAt = std::find(texts.begin(), texts.end(), excessiveLine);
    ASSERT_NE(failedAt, texts.end());
    ASSERT_NE(excessiveAt, texts.end());
    EXPECT_LT(failedAt, excessiveAt);
    EXPECT_EQ(scene.manager->numberOfLevelFailsInARow, 3);
}

TEST_F(GameManagerAdvancingTest, TheInARowCountersAreNeverResetDuringARun) {
    scene.start(1);
    failLevel();
    retry();
    failLevel();
    retry();
    // The third attempt at level 1 succeeds after two failures.
    scene.act([&] { scene.loaded()->finishLevelWithSuccess(); });
    EXPECT_EQ(scene.manager->numberOfLevelSuccessesInARow, 1);
    EXPECT_EQ(scene.manager->numberOfLevelFailsInARow, 2) << "a success leaves the failure count";
    scene.seconds(0.6f);
    scene.act([&] { scene.screen()->handleAdvanceLevelClick(); });
    ASSERT_TRUE(scene.runUntilStarted());
    scene.frames(2);
    scene.takeEvents();
    // The first failure on level 2 but the third of the run, because neither the success nor the
    // change of level cleared the count. It therefore reports excessive failures at once.
    failLevel();
    scene.frames(1);
    EXPECT_EQ(scene.takeEvents(), (Events{"first failed 2 Level failed", "second failed 2 Level failed",
                                          "first excessive 2 3", "second excessive 2 3"}));
}

TEST_F(GameManagerAdvancingTest, AReplayedEarlierLevelSendsNoAnalytics) {
    scene.start(3);
    scene.frames(2);
    scene.takeEvents();
    LevelDefinition* first = scene.structure->getLevel(1);
    // Level 1 lies before the current level 3, so this is a true replay and not a reload of the
    // current level.
    scene.act([&] { scene.manager->replayLevel(first); });
    EXPECT_TRUE(scene.manager->nextLoadedLevelIsReplayed);
    ASSERT_TRUE(scene.runUntilStarted());
    EXPECT_EQ(levelNumber(scene), 1);
    EXPECT_NE(scene.loaded()->getComponent<ReplayedLevel>(), nullptr);
    // The flag only bridges the time until the new level starts. By then the level carries its own
    // ReplayedLevel mark, and a flag left set would mark the following level too.
    EXPECT_FALSE(scene.manager->nextLoadedLevelIsReplayed);
    scene.act([&] { scene.loaded()->finishLevelWithSuccess(); });
    scene.frames(2);
    EXPECT_EQ(scene.takeEvents(), Events{}) << "neither started nor completed";
    EXPECT_TRUE(scene.log.contains("Avoid sending start analytics for replayed level"));
    EXPECT_EQ(scene.storedIndex(), 3) << "a replay's complete screen leaves the index";
}

TEST_F(GameManagerAdvancingTest, ReplayingTheCurrentLevelLoadsItNormally) {
    scene.start(2);
    // Set by hand, as it would hold the analytics back. Replaying the current level has to clear
    // it before the level starts, or the start events expected below would be missing.
    scene.structure->wasLevelIndexDecrementedSinceLastIncrement = true;
    scene.takeEvents();
    scene.act([&] { scene.manager->replayLevel(scene.structure->getLevel(2)); });
    EXPECT_FALSE(scene.structure->wasLevelIndexDecrementedSinceLastIncrement) << "cleared first";
    ASSERT_TRUE(scene.runUntilStarted());
    scene.frames(1);
    EXPECT_EQ(scene.loaded()->getComponent<ReplayedLevel>(), nullptr);
    EXPECT_EQ(scene.takeEvents(), (Events{"first started 2", "second started 2"}));
}

TEST_F(GameManagerAdvancingTest, AfterTheIndexWasMovedBackEventsWaitForTheNextIncrement) {
    scene.start(2);
    scene.takeEvents();
    // The index goes from 2 to 1, and from here on start, restart and step events are held back.
    scene.manager->decrementLevelIndex();
    scene.manager->issueLevelRestartdAnalyticsEvent();
    scene.manager->notifyLevelStepProgressionStart(1);
    scene.frames(1);
    EXPECT_EQ(scene.takeEvents(), Events{});
    EXPECT_TRUE(scene.log.contains("Avoid sending start analytics for replayed level"));
    // Back from 1 to 2, which lifts the suppression.
    scene.manager->incrementLevelIndex();
    scene.manager->issueLevelRestartdAnalyticsEvent();
    scene.frames(1);
    // Only the restart issued after the increment arrives. The ones from before were dropped, not
    // saved up for later.
    EXPECT_EQ(scene.takeEvents(), (Events{"first restarted 2", "second restarted 2"}));
}

TEST_F(GameManagerAdvancingTest, AProviderThatOptsOutSilencesEveryEvent) {
    scene.start(1);
    scene.takeEvents();
    // The provider's switch is a separate rule from the one for replayed levels, and it covers
    // every kind of event issued below.
    scene.provider->sendAnalytics = false;
    GameManager* m = scene.manager;
    m->issueLevelStartedAnalyticsEvent();
    m->issueLevelCompletedAnalyticsEvent();
    m->issueLevelSkippedAnalyticsEvent();
    m->issueLevelRestartdAnalyticsEvent();
    // Well above three, so the failure below would report excessive failures as well if the switch
    // didn't hold it back.
    m->numberOfLevelFailsInARow = 5;
    m->issueLevelFailedAnalyticsEvent("x");
    m->notifyLevelStepProgressionComplete(2);
    // Events take a frame to be delivered, so an empty list only means something after frames have
    // run.
    scene.frames(2);
    EXPECT_EQ(scene.takeEvents(), Events{});
    EXPECT_FALSE(scene.log.contains("Avoid sending")) << "this rule logs nothing";
}

TEST_F(GameManagerAdvancingTest, StepEventsCarryTheStoredIndexAndTheStep) {
    scene.start(4);
    scene.takeEvents();
    scene.log.clear();
    // The manager is given only the step and adds the stored level index, 4, itself.
    scene.manager->notifyLevelStepProgressionStart(1);
    scene.manager->notifyLevelStepProgressionComplete(1);
    scene.manager->notifyLevelStepProgressionFail(2);
    scene.frames(1);
    // Each event reaches both listeners before the next one is delivered, in the order in which
    // they were issued.
    EXPECT_EQ(scene.takeEvents(),
              (Events{"first step-started 4 1", "second step-started 4 1", "first step-completed 4 1",
                      "second step-completed 4 1", "first step-failed 4 2", "second step-failed 4 2"}));
    EXPECT_FALSE(scene.log.contains("Issuing")) << "step events log no line";
}

TEST_F(GameManagerAdvancingTest, SkippingARegularLevelReportsItAndAdvancesOnceTheSdkAnswers) {
    scene.start(2);
    scene.takeEvents();
    scene.act([&] { scene.manager->skipAndAdvanceLoadedLevel(); });
    EXPECT_EQ(scene.storedIndex(), 2) << "the SDK answers in the next frame";
    // The frame in which the answer to the skip arrives; only then does the index move and the
    // transition begin.
    scene.frames(1);
    ASSERT_TRUE(scene.runUntilStarted());
    scene.frames(1);
    EXPECT_EQ(scene.storedIndex(), 3);
    EXPECT_EQ(levelNumber(scene), 3);
    // A skipped level is reported as skipped and then as completed, both with index 2, because
    // they are issued before the index goes up.
    EXPECT_EQ(scene.takeEvents(), (Events{"first skipped 2", "second skipped 2", "first completed 2",
                                          "second completed 2", "first started 3", "second started 3"}));
    // Called directly, this neither completes the level nor advances, which separates the report
    // from the rest of the skip.
    scene.act([&] { scene.manager->handleLevelSkipped(); });
    scene.frames(1);
    EXPECT_EQ(scene.takeEvents(), (Events{"first skipped 3", "second skipped 3"})) << "the skip event alone";
}

TEST_F(GameManagerAdvancingTest, ASpecialLevelKeepsTheIndexAndDecidesWhatFollows) {
    scene.start(2);
    Level* special = scene.loaded();
    special->isSpecialLevel = true;
    int destroyHook = 0;
    // Counts its calls. With this hook set, the level itself takes over what happens when it would
    // be left.
    special->willInterceptDestroy = [&destroyHook] { ++destroyHook; };

    scene.manager->handleAdvanceLevel(true, true, false, false, nullptr);
    EXPECT_EQ(scene.storedIndex(), 2);
    EXPECT_EQ(destroyHook, 1);
    EXPECT_FALSE(scene.transitionRunning()) << "the hook runs instead of the transition";
    EXPECT_TRUE(scene.log.contains(
        "GameManager.handleAdvanceLevel(): Level index is not incremented (special level)"));
    // Going back is refused as well while a special level is loaded, and the return value says so.
    EXPECT_FALSE(scene.manager->decrementLevelIndex());
    EXPECT_EQ(scene.storedIndex(), 2);

    // Kept as the game has it: a skip on a special level reports and stays.
    scene.takeEvents();
    scene.act([&] { scene.manager->skipAndAdvanceLoadedLevel(); });
    // More frames than the answer to a skip needs, so a late advance would show up here.
    scene.frames(5);
    // The same instance, not just the same level: nothing was reloaded.
    EXPECT_EQ(scene.loaded(), special);
    EXPECT_EQ(scene.storedIndex(), 2);
    EXPECT_EQ(scene.takeEvents(),
              (Events{"first skipped 2", "second skipped 2", "first completed 2", "second completed 2"}));
}

TEST_F(GameManagerAdvancingTest, TheAdHookIsAskedOnlyForASpecialLevel) {
    scene.start(1);
    std::vector<Level::InterstitialPlacement> asked;
    // Records where it is asked and refuses the ad each time.
    auto hook = [&asked](Level::InterstitialPlacement p) {
        asked.push_back(p);
        return false;
    };
    scene.loaded()->willInterceptShowAd = hook;
    scene.act([&] { scene.manager->transitionToNextLevel(true, true, nullptr, nullptr); });
    EXPECT_TRUE(asked.empty()) << "a regular level";
    ASSERT_TRUE(scene.runUntilStarted());

    // Without a definition the manager goes to the next regular level, with one to that particular
    // level. The hook must be told which of the two it is.
    for (LevelDefinition* definition :
         {static_cast<LevelDefinition*>(nullptr), scene.structure->getLevel(2)}) {
        // Every transition brings in a new level instance, so the mark and the hook have to be set
        // again each time.
        scene.loaded()->isSpecialLevel = true;
        scene.loaded()->willInterceptShowAd = hook;
        scene.act([&] { scene.manager->transitionToNextLevel(true, true, definition, nullptr); });
        ASSERT_TRUE(scene.runUntilStarted());
    }
    EXPECT_EQ(asked, (std::vector<Level::InterstitialPlacement>{
                         Level::InterstitialPlacement::TransitionToNextRegularLevel,
                         Level::InterstitialPlacement::TransitionToSpecificLevel}));
    // One line for each refusal; the regular level at the beginning never asked and adds none.
    EXPECT_EQ(scene.log.count("Ad showing intercepted: not showing ad"), 2u);
}

TEST_F(GameManagerAdvancingTest, ALevelThatCannotRestartIgnoresTheRestart) {
    gametest::ScopedTemplate stubborn{"tests/road/stubborn",
                                      [](engine::GameObject& root) { root.addComponent<NoRestartLevel>(); }};
    // Replaces the first level's template before the scene starts, since that is when the path is
    // used.
    scene.levelPaths[0] = stubborn.path();
    scene.start(1);
    Level* level = scene.loaded();
    scene.takeEvents();
    scene.act([&] { scene.manager->handleRestartGame(true, true); });
    // Time enough for a transition to begin, had the restart been accepted.
    scene.seconds(1);
    EXPECT_EQ(scene.loaded(), level);
    EXPECT_FALSE(scene.transitionRunning());
    EXPECT_EQ(scene.takeEvents(), Events{});
}

TEST_F(GameManagerAdvancingTest, HandleLevelCompleteShowsTheScreenWithItsEvent) {
    scene.start(1);
    scene.takeEvents();
    scene.act([&] { scene.manager->handleLevelComplete(); });
    // The cast checks the kind of screen, as the failed screen would also give a non-null result.
    EXPECT_NE(dynamic_cast<LevelCompleteUI*>(scene.screen()), nullptr);
    scene.frames(1);
    EXPECT_EQ(scene.takeEvents(), (Events{"first completed 1", "second completed 1"}));
}

TEST_F(GameManagerAdvancingTest, APrecreatedCompleteScreenStaysInactiveAndIsMadeOnce) {
    scene.start(1);
    scene.manager->precreateCompleteUiInstance();
    // The second call has to find the instance made by the first and leave it at that.
    scene.manager->precreateCompleteUiInstance();
    int copies = 0;
    // Searches the roots of the game scene, since the screen is created on its own and not under
    // the level.
    for (engine::GameObject* root : TransformUtils::getGameScene().rootObjects()) {
        if (!root->getComponent<UIComplete>()) continue;
        ++copies;
        EXPECT_FALSE(root->activeSelf());
    }
    EXPECT_EQ(copies, 1);
    // Later copies are made from this same template, so it must not be left inactive.
    EXPECT_TRUE(scene.manager->getCompleteUiPrefab()->activeSelf()) << "the template is active again";
}

}  // namespace

namespace {

TEST_F(GameManagerAdvancingTest, TheFlowGoesThroughTheInstalledServices) {
    auto owned = std::make_unique<RecordingServices>();
    // Taken before the pointer is moved away. Ownership passes to GameServices, but the object
    // stays where it is, so the reference remains good while it is installed.
    RecordingServices& services = *owned;
    // Installed before the scene starts, so the whole flow meets these services from its first
    // level on.
    GameServices::install(std::move(owned));
    scene.start(2);

    scene.act([&] { scene.manager->skipAndAdvanceLoadedLevel(); });
    // However many frames pass, the index must not move while the answer is held back.
    scene.frames(5);
    EXPECT_EQ(scene.storedIndex(), 2) << "no advance before the services answer the skip";
    ASSERT_TRUE(services.answerSkip);
    // Plays the part of the service answering; the advance from 2 to 3 follows directly from this
    // call.
    services.answerSkip();
    ASSERT_TRUE(scene.runUntilStarted());
    EXPECT_EQ(scene.storedIndex(), 3);

    failLevel();
    // The skip and the failure are the only things the services were asked so far, each once and
    // in this order.
    EXPECT_EQ(services.calls, (Events{"skipped 2", "failure vibration"}));

    // A replay from a special level passes the ad requirement on to the level's ad hook.
    for (bool required : {false, true}) {
        SCOPED_TRACE(required);
        ASSERT_TRUE(scene.runUntilStarted());
        scene.loaded()->isSpecialLevel = true;
        int asked = 0;
        // Set on the new instance in every round, and this time it allows the ad.
        scene.loaded()->willInterceptShowAd = [&asked](Level::InterstitialPlacement) {
            ++asked;
            return true;
        };
        services.requireAd = required;
        // Drops the calls of the earlier steps, so the list holds only what the replay asks.
        services.calls.clear();
        scene.act([&] { scene.manager->replayLevel(scene.structure->getLevel(1)); });
        EXPECT_EQ(services.calls, Events{"ad required?"});
        // The services decide first: without a requirement the level's hook isn't asked at all.
        EXPECT_EQ(asked, required ? 1 : 0);
        ASSERT_TRUE(scene.runUntilStarted());
    }
}

TEST_F(GameManagerAdvancingTest, WithoutServicesASkipAdvancesAtOnce) {
    GameServices::install(nullptr);
    scene.start(2);
    scene.act([&] { scene.manager->skipAndAdvanceLoadedLevel(); });
    // Checked without further frames. With nobody to wait for, the index goes up within the skip
    // itself, while the new level still needs its transition.
    EXPECT_EQ(scene.storedIndex(), 3);
    ASSERT_TRUE(scene.runUntilStarted());
    EXPECT_EQ(levelNumber(scene), 3);
}

}  // namespace
