/*
 * Steps a level frame by frame to check when a guide step sees its goal reached, marks the level
 * finished and gives way to the next step. The step polls its provider: a value below 0.2 marks
 * the level and starts a pause, and when that ends the step advances if the goal still holds, or
 * else the mark is taken off. A finger lifted on a reached goal cuts the pause short. Tests set
 * the provider's value, run frames counted in polls and pauses, and look at the mark and at which
 * step is shown.
 */
#include "game/guidepoints/GuideCutScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/InputManager.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/IKLevel.h"

namespace {

class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    // Starts away from the goal, so nothing is marked until a test lowers it.
    float value = 1;
    float getProgress() override { return value; }
};

// At this step 0.25 s is 15 frames and 1 s is 60; the frame counts below have to change with it.
constexpr float kDt = 1.f / 60.f;
// Frames of the 0.25 s poll plus its end-of-frame check.
constexpr int kPollFrames = 16;
// Frames of the provider's default 1 s pause.
constexpr int kPauseFrames = 60;

// A character-puzzle level with a touch hub, a guide step (shown) followed by a hidden step, and the
// step's provider, started and loaded.
class GuideCutSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kept inactive until everything below is wired, so that no step starts with its
        // references still unset.
        engine::GameObject* levelObject = engine::GameObject::createInactive("Level");
        level = levelObject->addComponent<IKLevel>();
        hub = engine::GameObject::create("Input", &levelObject->transform())
                  ->addComponent<Vimbel::InputManager>();
        provider =
            engine::GameObject::create("Provider", &levelObject->transform())->addComponent<FixedProgress>();
        engine::GameObject* guideObject =
            engine::GameObject::createInactive("Guide", &levelObject->transform());
        guide = guideObject->addComponent<GuideCutScene>();
        guide->progressProvider = provider;
        // Starts hidden, so finding it active later proves that the guide step showed it.
        guidePoint = engine::GameObject::createInactive("GuidePoint", &guideObject->transform())
                         ->addComponent<GuidePoint>();
        guide->guidePointsToActivate.emplace_back(guidePoint);
        engine::GameObject* nextObject =
            engine::GameObject::createInactive("Next", &levelObject->transform());
        guide->next = nextObject->addComponent<CutScene>();
        // Added before the activation so that the first show is heard too; it notes whether the
        // step was active at the time.
        guide->activationListeners.addListener(
            [this] { activations.push_back(guide->gameObject().activeSelf()); });
        // Sets only the step's own flag, as its parent is still inactive; the step comes alive
        // with the next line.
        guideObject->setActive(true);
        levelObject->setActive(true);
        frames(8);
    }
    void frames(int n) { engine.runFrames(n, kDt); }
    // Needs both halves: this step hidden and the next one shown.
    bool advanced() const {
        return !guide->gameObject().activeSelf() && guide->next->gameObject().activeSelf();
    }
    // Frames until the level counts as finished, at most `limit`; limit + 1 when it never does.
    int framesUntilFinished(int limit) {
        // Goes one frame at a time and stops in the very frame the mark appears, so a caller's
        // next frame count starts with the pause.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (level->isFinished()) return i;
        }
        return limit + 1;
    }

    // Members are destroyed in reverse order, so the log and the list below outlive the engine.
    engine::LogCapture log;
    // Before the engine: steps shown while it ends still write here.
    std::vector<bool> activations;
    engine::Engine engine;
    Level* level = nullptr;
    Vimbel::InputManager* hub = nullptr;
    FixedProgress* provider = nullptr;
    GuideCutScene* guide = nullptr;
    GuidePoint* guidePoint = nullptr;
};

TEST_F(GuideCutSceneTest, AReachedGoalMarksTheLevelWithinAPollAndAdvancesAfterThePause) {
    EXPECT_TRUE(guidePoint->gameObject().activeSelf()) << "shown when the step was created";
    ASSERT_EQ(guide->level.get(), level);
    // Just under the threshold of 0.2, which itself does not count as reached.
    provider->value = 0.19f;
    EXPECT_LE(framesUntilFinished(kPollFrames), kPollFrames);
    EXPECT_FALSE(advanced());
    // 58 of the 60 frames of the pause; the four frames run afterwards pass its end with a little
    // room to spare.
    frames(kPauseFrames - 2);
    EXPECT_FALSE(advanced()) << "still within the 1 s pause";
    frames(4);
    EXPECT_TRUE(advanced());
    EXPECT_TRUE(guide->levelCompletionTriggered);
    EXPECT_TRUE(level->isFinished());
    EXPECT_EQ(activations, (std::vector<bool>{true})) << "the guide step's listeners fire on show only";
}

TEST_F(GuideCutSceneTest, ProgressExactlyAtTheThresholdIsNotTheGoal) {
    provider->value = 0.2f;
    EXPECT_FALSE(guide->canComplete());
    // 180 frames, long enough for many polls and a whole pause, had one begun.
    frames(3 * kPauseFrames);
    EXPECT_FALSE(level->isFinished());
    EXPECT_FALSE(advanced());
    guide->progressProvider = nullptr;
    EXPECT_FALSE(guide->canComplete()) << "no provider, no goal";
}

TEST_F(GuideCutSceneTest, AFingerLiftedOnAReachedGoalAdvancesAtTheEndOfThatFrame) {
    provider->value = 0.1f;
    ASSERT_LE(framesUntilFinished(kPollFrames), kPollFrames);
    ASSERT_TRUE(guide->isFinishing()) << "the poll's pause is under way";
    // The press comes first because only the release that follows it cuts the pause short.
    hub->setTouchDown(true);
    frames(1);
    EXPECT_FALSE(advanced()) << "touching down does nothing";
    hub->setTouchDown(false);
    frames(1);
    EXPECT_TRUE(advanced());
}

TEST_F(GuideCutSceneTest, AFingerLiftedAwayFromTheGoalOrWithTheShortcutOffDoesNothing) {
    provider->value = 0.5f;
    hub->setTouchDown(true);
    hub->setTouchDown(false);
    frames(2);
    EXPECT_FALSE(advanced());
    EXPECT_FALSE(guide->isFinishing());

    // With the shortcut off the same press and release lead nowhere, and the step needs the normal
    // route: up to 16 frames for a poll, 60 for the pause and 2 to spare.
    guide->avoidDelayIfTouchUpAndProgressAchieved = false;
    provider->value = 0.1f;
    hub->setTouchDown(true);
    hub->setTouchDown(false);
    frames(2);
    EXPECT_FALSE(advanced()) << "only the poll's pause leads on";
    frames(kPollFrames + kPauseFrames + 2);
    EXPECT_TRUE(advanced());
}

TEST_F(GuideCutSceneTest, AGoalLostDuringThePauseLeavesTheStepShownAndTheLevelNotFinished) {
    provider->value = 0.1f;
    ASSERT_LE(framesUntilFinished(kPollFrames), kPollFrames);
    // Lost only after the mark was set. The running pause is not broken off; the goal counts again
    // when it ends.
    provider->value = 0.5f;
    frames(kPauseFrames + 4);
    EXPECT_FALSE(advanced());
    EXPECT_FALSE(guide->isFinishing());
    EXPECT_FALSE(level->isFinished()) << "the mark is taken off when the pause ends without advancing";

    provider->value = 0.1f;
    EXPECT_LE(framesUntilFinished(kPollFrames), kPollFrames)
        << "the next poll that sees the goal starts again";
    frames(kPauseFrames + 2);
    EXPECT_TRUE(advanced());
}

TEST_F(GuideCutSceneTest, PollsThatSeeTheGoalDuringAPauseStartNoSecondOne) {
    provider->value = 0.1f;
    ASSERT_LE(framesUntilFinished(kPollFrames), kPollFrames);
    // Two more polls see the goal while the first pause runs; then it is lost until after that pause.
    frames(2 * kPollFrames);
    provider->value = 0.5f;
    // 60 - 32 + 4 = 32 frames, which makes 64 since the mark: the first pause is over, but one
    // begun by a later poll would still be running.
    frames(kPauseFrames - 2 * kPollFrames + 4);
    ASSERT_FALSE(level->isFinished());
    // Counted from the mark this is frame 64. Pauses begun by the two later polls would end near
    // frames 76 and 92, before frame 94 where the next check is made, while a pause begun from now
    // on cannot end before frame 124.
    provider->value = 0.1f;
    // A pause begun by one of the later polls would end within this time and advance.
    frames(kPauseFrames / 2);
    EXPECT_FALSE(advanced()) << "a new pause began only with the goal's return";
    frames(kPauseFrames / 2 + kPollFrames + 2);
    EXPECT_TRUE(advanced());
}

TEST_F(GuideCutSceneTest, WithoutAdvancingByTheGoalTheStepStaysAndEachPauseTakesItsMarkOffAgain) {
    guide->setAllowAdvanceByProgressProvider(false);
    provider->value = 0.1f;
    ASSERT_LE(framesUntilFinished(kPollFrames), kPollFrames);
    bool sawUnmarked = false;
    // 78 frames hold the end of a pause and the poll after it. The mark is missing only for the
    // short time between them, so each frame is looked at and one sighting is enough.
    for (int i = 0; i < kPauseFrames + kPollFrames + 2; ++i) {
        frames(1);
        sawUnmarked = sawUnmarked || !level->isFinished();
    }
    EXPECT_TRUE(sawUnmarked) << "between the end of one pause and the next poll";
    EXPECT_FALSE(advanced());
    EXPECT_FALSE(guide->levelCompletionTriggered);
    // The setting stops only the advance by the goal; a direct call still moves on.
    guide->advanceCutScene();
    EXPECT_TRUE(advanced()) << "other advancers stay free to advance it";
}

TEST_F(GuideCutSceneTest, APauseOfZeroStillAdvancesOnlyInALaterFrame) {
    // Even without a pause, the mark and the advance fall in separate frames.
    provider->delayBeforeFinish = 0;
    provider->value = 0.1f;
    ASSERT_LE(framesUntilFinished(kPollFrames), kPollFrames);
    EXPECT_FALSE(advanced()) << "not in the frame whose poll saw the goal";
    frames(1);
    EXPECT_TRUE(advanced());
}

TEST_F(GuideCutSceneTest, AStepShownAgainIsNotRestarted) {
    // Hiding ends the step's poll and touch subscription, and showing it again brings back
    // neither, though the activation listeners do fire a second time.
    guide->gameObject().setActive(false);
    guide->gameObject().setActive(true);
    EXPECT_EQ(activations, (std::vector<bool>{true, true}));
    provider->value = 0.1f;
    // 80 frames, more than a poll and a pause together, so a poll still running would have marked
    // the level.
    frames(kPollFrames + kPauseFrames + 4);
    EXPECT_FALSE(level->isFinished()) << "its poll ended when it was hidden";
    hub->setTouchDown(true);
    hub->setTouchDown(false);
    frames(2);
    EXPECT_FALSE(advanced()) << "and its touch subscription too";
}

TEST(GuideCutSceneOutsideTest, AStepOutsideACharacterPuzzleLevelNeverMonitorsItsGoal) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* levelObject = engine::GameObject::create("Level");
    // A plain Level instead of the IKLevel used above: the step's level reference stays null, and
    // a progress of 0, well below the threshold, leads to nothing.
    Level* level = levelObject->addComponent<Level>();
    auto* provider =
        engine::GameObject::create("Provider", &levelObject->transform())->addComponent<FixedProgress>();
    provider->value = 0;
    auto* guide =
        engine::GameObject::create("Guide", &levelObject->transform())->addComponent<GuideCutScene>();
    guide->progressProvider = provider;
    // 84 frames: the 8 that SetUp also allows for the start, then a full poll and pause.
    engine.runFrames(kPollFrames + kPauseFrames + 8, kDt);
    EXPECT_EQ(guide->level.get(), nullptr);
    EXPECT_FALSE(level->isFinished());
    EXPECT_TRUE(guide->gameObject().activeSelf());
}

}  // namespace
