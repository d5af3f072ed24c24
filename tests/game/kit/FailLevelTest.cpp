/*
 * Checks that enabling a FailLevel plays its haptic at once and fails the level after a delay,
 * with one failure and one failed screen however often it is enabled. The fixture registers the
 * game services, gives the prefab references a counting screen template and puts a level into the
 * manager. failLevel() then makes the component under that level, and the tests run time forward
 * and compare the haptic counts, the level's finished flag and the number of screens made.
 */
#include "game/kit/FailLevel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/haptics/haptics.h"
#include "engine/scene/game_object.h"
#include "game/core/GameScreen.h"
#include "game/core/GameServices.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/services/RegisterGameServices.h"
#include "tests/game/services/GameServicesFixture.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

// The level-failed screen of these tests: counts the screens made.
class CountedFailedScreen : public GameScreen, public LevelFailedScreen {
    PP_TYPE_INLINE(CountedFailedScreen, GameScreen)
  public:
    // Static because the screens are made from a template by the game, so the tests have no
    // instance to ask. It outlives a test and is set back to 0 in SetUp().
    static inline int made = 0;
    // The requested delay is ignored, so a hidden screen does not linger into later checks.
    void hideAndDestroy(float) override { engine::destroy(&gameObject()); }
    void hideAndDestroy() override { engine::destroy(&gameObject()); }

  protected:
    void awake() override { ++made; }
};

class FailLevelTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        registerGameServices();
        flags->vibration.setEnabled(true);
        CountedFailedScreen::made = 0;
        refs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
        refs->levelFailUi = PrefabRefs::Template(failed.path());
        engine::GameObject* levelObject = engine::GameObject::create("Level");
        level = levelObject->addComponent<Level>();
        manager->level = level;
        runSeconds(1);
        // Drops the haptics recorded during set-up, so that the tests can compare exact counts
        // from zero.
        engine::Haptics::clearCalls();
    }
    void TearDown() override { GameServices::install(nullptr); }

    FailLevel* failLevel(bool showLevelFailUi, float delay = 0) {
        // Created inactive so that both fields are set before the first enable, which already
        // plays the haptic and starts the delay. The level is its parent; the stray object in a
        // later test has no such parent and fails nothing.
        engine::GameObject* object = engine::GameObject::createInactive("Fail", &level->transform());
        auto* fail = object->addComponent<FailLevel>();
        fail->showLevelFailUi = showLevelFailUi;
        fail->delay = delay;
        object->setActive(true);
        return fail;
    }
    static long presets(engine::HapticPreset preset) {
        const auto& calls = engine::Haptics::calls();
        return std::count_if(calls.begin(), calls.end(), [preset](const engine::HapticCall& call) {
            // The kind is checked first, so a call of another kind is not counted by whatever its
            // preset field holds.
            return call.kind == engine::HapticCall::Kind::Preset && call.preset == preset;
        });
    }

    // As a member it is built before SetUp() runs, which needs its path for the prefab references.
    gametest::ScopedTemplate failed{
        "tests/kit/failed", [](engine::GameObject& root) { root.addComponent<CountedFailedScreen>(); }};
    PrefabRefs* refs = nullptr;
    Level* level = nullptr;
};

TEST_F(FailLevelTest, EnabledTwicePlaysTheHapticTwiceAndFailsOnce) {
    int failures = 0;
    level->finishListeners.addListener([&](bool success) { failures += success ? 0 : 1; });
    FailLevel* fail = failLevel(false, 0.25f);
    EXPECT_EQ(presets(engine::HapticPreset::RigidImpact), 1) << "at once";
    EXPECT_FALSE(level->finished) << "after the delay";
    fail->setEnabled(false);
    // The second enable comes before the first 0.25 s delay has passed, so two requests are made
    // but the listener must hear one failure.
    fail->setEnabled(true);
    EXPECT_EQ(presets(engine::HapticPreset::RigidImpact), 2);
    runSeconds(0.5f);
    EXPECT_TRUE(level->finished);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(CountedFailedScreen::made, 1) << "the failure itself shows its screen";
}

TEST_F(FailLevelTest, WithShowLevelFailUiOneFailedScreenAndOneFailureVibration) {
    failLevel(true);
    runSeconds(0.25f);
    ASSERT_TRUE(level->finished);
    // Both the component's own setting and the level's failure call for a screen, and still just
    // one may be made.
    EXPECT_EQ(CountedFailedScreen::made, 1);
    EXPECT_EQ(presets(engine::HapticPreset::Failure), 1);
    // GameScreen and LevelFailedScreen are separate bases of the test's screen, so a dynamic cast
    // is needed to get from one to the other.
    EXPECT_NE(dynamic_cast<LevelFailedScreen*>(manager->ui.get()), nullptr);
}

TEST_F(FailLevelTest, WithoutALevelOnlyTheHapticPlays) {
    engine::GameObject* object = engine::GameObject::createInactive("Stray");
    object->addComponent<FailLevel>()->showLevelFailUi = true;
    object->setActive(true);
    runSeconds(0.25f);
    EXPECT_EQ(presets(engine::HapticPreset::RigidImpact), 1);
    EXPECT_FALSE(level->finished);
    EXPECT_EQ(CountedFailedScreen::made, 0);
}

TEST_F(FailLevelTest, DeactivatingItsObjectDropsThePendingFailure) {
    FailLevel* fail = failLevel(true, 0.25f);
    fail->gameObject().setActive(false);
    // Twice the delay, so a failure that was still pending would have happened by now.
    runSeconds(0.5f);
    EXPECT_FALSE(level->finished);
}

}  // namespace
