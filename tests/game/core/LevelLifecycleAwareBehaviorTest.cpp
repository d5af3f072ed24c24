/*
 * Runs a real engine frame by frame and checks in which frame each kind of level-aware component
 * gets its one initialize() call. The Counting template wraps a behaviour and records the call
 * count and first frame, add() hangs it under a parent, and frames() drives the level through its
 * loading states. Expected values are absolute frame numbers counted from the fixture's fresh
 * engine, so adding or dropping a frames() call shifts the numbers that follow it.
 */
#include "game/core/LevelLifecycleAwareBehavior.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/Level.h"
#include "game/core/LevelGenerateChildPlaceholdersAwareBehavior.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/core/LevelPostStartAwareBehavior.h"
#include "game/core/LevelPreloadingAwareBehavior.h"
#include "game/core/LevelStartAwareBehavior.h"

namespace {

// Counts its initialisations and remembers the frame of the first.
template <class Base>
class Counting : public Base {
  public:
    int initializations = 0;
    // -1 means never initialised; 0 is a real result, recorded when initialize() runs before the
    // first frame.
    int64_t frame = -1;
    void initialize() override {
        // The old count is tested, so a repeated call still raises the count but leaves the first
        // frame in place.
        if (initializations++ == 0) frame = engine::Time::frameCount();
    }
};

class LifecycleAwareTest : public ::testing::Test {
  protected:
    template <class Base>
    Counting<Base>& add(engine::Transform* parent) {
        return *engine::GameObject::create("Aware", parent)->template addComponent<Counting<Base>>();
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    // Members are built in this order and destroyed in reverse: the capture is listening before
    // the engine and level exist, and the level's object is created while the engine is alive.
    engine::LogCapture log;
    engine::Engine engine;
    // No HUD template: the level logs that and goes on.
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
};

TEST_F(LifecycleAwareTest, EachKindInitialisesOnceAtItsOwnState) {
    // The level starts (and begins its sequence) in frame 1; the states follow in frames 2 to 5.
    auto& placeholders = add<LevelGenerateChildPlaceholdersAwareBehavior>(&level->transform());
    auto& preloading = add<LevelPreloadingAwareBehavior>(&level->transform());
    auto& loaded = add<LevelLoadedAwareBehavior>(&level->transform());
    auto& started = add<LevelStartAwareBehavior>(&level->transform());
    auto& postStart = add<LevelPostStartAwareBehavior>(&level->transform());
    // The last state comes in frame 5; the three spare frames would expose a second
    // initialisation.
    frames(8);

    struct Row {
        const char* kind;
        int initializations;
        int64_t frame;
        int64_t expected;
    };
    for (const Row& row :
         {Row{"GenerateChildPlaceholders", placeholders.initializations, placeholders.frame, 2},
          Row{"Preloading", preloading.initializations, preloading.frame, 2},
          Row{"Loaded", loaded.initializations, loaded.frame, 3},
          Row{"Started", started.initializations, started.frame, 4},
          Row{"PostStart", postStart.initializations, postStart.frame, 5}}) {
        EXPECT_EQ(row.initializations, 1) << row.kind;
        EXPECT_EQ(row.frame, row.expected) << row.kind;
    }
    EXPECT_TRUE(started.isInitialized());
}

TEST_F(LifecycleAwareTest, NestedDeepInTheLevelStillFindsIt) {
    engine::GameObject* deep = engine::GameObject::create("A", &level->transform());
    // With "A" and eight nested "B" objects, the component's own object sits ten steps below the
    // level, so the upward search may not stop after a few parents.
    for (int k = 0; k < 8; ++k)
        deep = engine::GameObject::create("B", &deep->transform());
    auto& aware = add<LevelLoadedAwareBehavior>(&deep->transform());
    frames(8);
    EXPECT_EQ(aware.initializations, 1);
}

TEST_F(LifecycleAwareTest, OutsideAnyLevelItLogsAndNeverInitialises) {
    auto& stray = add<LevelStartAwareBehavior>(nullptr);
    frames(8);
    EXPECT_EQ(stray.initializations, 0);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error,
                                  "Error! LevelLifecycleAwareBehavior is not under a Level hierarchy"));
    // The flag is set although no level was found: it tells that registration was attempted, not
    // that it succeeded.
    EXPECT_TRUE(stray.didRegister);
}

TEST_F(LifecycleAwareTest, ForceInitializeRunsOnceAndTheLaterStateIsIgnored) {
    auto& aware = add<LevelLoadedAwareBehavior>(&level->transform());
    // No frame has run yet, so the first call initialises at frame count 0 and the second must do
    // nothing. The Loaded state then passes in frame 3 and must not initialise again.
    aware.forceInitialize();
    aware.forceInitialize();
    EXPECT_EQ(aware.initializations, 1);
    frames(8);
    EXPECT_EQ(aware.initializations, 1);
    EXPECT_EQ(aware.frame, 0) << "before the first frame";
}

TEST_F(LifecycleAwareTest, ComponentsCreatedAfterLoadingInitialiseAtOnceExceptPlaceholdersAndPostStart) {
    frames(8);
    ASSERT_TRUE(level->didFinishLoading);
    auto& preloading = add<LevelPreloadingAwareBehavior>(&level->transform());
    auto& started = add<LevelStartAwareBehavior>(&level->transform());
    auto& postStart = add<LevelPostStartAwareBehavior>(&level->transform());
    auto& placeholders = add<LevelGenerateChildPlaceholdersAwareBehavior>(&level->transform());
    // Covers frames 9 to 11: registration in 9, the PostStart component one frame later in 10, and
    // one more in which the placeholder component still gets nothing.
    frames(3);
    // They start (and register) in frame 9.
    EXPECT_EQ(preloading.frame, 9);
    EXPECT_EQ(started.frame, 9);
    EXPECT_EQ(postStart.frame, 10);
    EXPECT_EQ(placeholders.initializations, 0);
}

TEST_F(LifecycleAwareTest, ComponentsStartingBetweenThePassesStillGetTheirState) {
    // A placeholder at Preloading makes objects whose components start (and register) in the next frame,
    // before the Loaded pass: they are caught up with Preloading first.
    auto& maker = add<LevelPreloadingAwareBehavior>(&level->transform());
    frames(2);
    // Preloading must already have passed here; otherwise the components added next would meet it
    // in the normal way and the catch-up would go untested.
    ASSERT_EQ(maker.initializations, 1);
    auto& made = add<LevelPreloadingAwareBehavior>(&level->transform());
    auto& madeLoaded = add<LevelLoadedAwareBehavior>(&level->transform());
    frames(6);
    EXPECT_EQ(made.initializations, 1);
    EXPECT_EQ(made.frame, 3);
    EXPECT_EQ(madeLoaded.frame, 3);
}

}  // namespace
