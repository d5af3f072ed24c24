/*
 * Runs the small components that drive cut scenes inside a level: advancing after a delay,
 * changing the chain, advancing from a trigger, and a progress value that falls with time. Cut
 * scenes form a chain through next, and advancing hides the current step and shows the following
 * one, so most checks read which objects are active. The tests step the engine frame by frame,
 * because the frame in which a change happens is part of what they check. The level type used for
 * chaining is global state that the fixture replaces for each test and then puts back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/AdvanceCutScene.h"
#include "game/core/AdvanceCutSceneTrigger.h"
#include "game/core/CutScene.h"
#include "game/core/Level.h"
#include "game/core/SetNextCutScene.h"
#include "game/core/TimedProgressProvider.h"

namespace {

// A level type of its own for the chain setting, with no behaviour added to Level.
class HookChainLevel : public Level {
    PP_TYPE_INLINE(HookChainLevel, Level)
};

// The plainest cut scene that can be created: initialize does nothing, so what the tests see comes
// from the base class.
class Step : public CutScene {
    PP_TYPE_INLINE(Step, CutScene)
  public:
    void initialize() override {}
};

class LevelHooksTest : public ::testing::Test {
  protected:
    void SetUp() override { CutScene::setChainLevelType(&engine::typeOf<HookChainLevel>()); }
    void TearDown() override { CutScene::setChainLevelType(previousType_); }

    // The object is created inactive, so a step that is not shown does not wake up or start during
    // setup. It hangs under the level, which the chain works from.
    Step* step(const std::string& name, bool shown) {
        engine::GameObject* object = engine::GameObject::createInactive(name, &level->transform());
        auto* s = object->addComponent<Step>();
        if (shown) object->setActive(true);
        return s;
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    engine::LogCapture log;
    engine::Engine engine;
    // Uses the engine, so it must stay declared after it.
    HookChainLevel* level = engine::GameObject::create("Level")->addComponent<HookChainLevel>();

  private:
    // Read while the fixture is constructed, which is before SetUp replaces the type. Reading it
    // any later would restore the test's own type.
    const engine::TypeInfo* previousType_ = CutScene::chainLevelType();
};

TEST_F(LevelHooksTest, AdvanceCutSceneWithoutDelayActsInTheStartStepAndAnyDelayWaits) {
    // The level reaches Started in frame 4.
    for (float delay : {0.f, 0.001f}) {
        SCOPED_TRACE(delay);
        Step* a = step("A", true);
        Step* b = step("B", false);
        a->next = b;
        // Found above it: the advancer sits on a child of the shown step.
        auto* advancer =
            engine::GameObject::create("Advancer", &a->transform())->addComponent<AdvanceCutScene>();
        advancer->delay = delay;
        const int64_t startFrame = engine::Time::frameCount();
        // Runs up to the frame in which the advancer initialises and no further, since the next
        // check is about that very frame. The limit of 20 frames ends the loop if it never does.
        while (!advancer->isInitialized() && engine::Time::frameCount() < startFrame + 20)
            frames(1);
        ASSERT_TRUE(advancer->isInitialized());
        // A delay of 0.001 s is far shorter than a frame of 1/60 s, yet it still leaves the step
        // shown until the next frame.
        EXPECT_EQ(a->gameObject().activeSelf(), delay != 0) << "in the start step only without a delay";
        frames(1);
        EXPECT_FALSE(a->gameObject().activeSelf());
        EXPECT_TRUE(b->gameObject().activeSelf());
        EXPECT_EQ(advancer->cutScene.get(), a) << "kept for later calls";
        // Takes the steps and the advancer with it, as they are children of the level, so the
        // second delay starts from a new level.
        engine::destroyImmediate(&level->gameObject());
        level = engine::GameObject::create("Level")->addComponent<HookChainLevel>();
    }
}

TEST_F(LevelHooksTest, SetNextCutSceneRechainsAndAdvancesInTheFrameAfterEnabling) {
    // Lets the level get past its start first, so that the frames counted below belong to the
    // component alone.
    frames(6);
    Step* a = step("A", true);
    Step* b = step("B", false);
    Step* c = step("C", false);
    a->next = b;
    // Kept inactive while the fields are filled in, because enabling is what sets the component
    // going.
    engine::GameObject* object = engine::GameObject::createInactive("Rechain");
    auto* rechain = object->addComponent<SetNextCutScene>();
    rechain->previous = a;
    rechain->next = c;
    rechain->advanceImmediately = true;
    object->setActive(true);
    EXPECT_EQ(a->next.get(), b) << "never in the enabling frame";
    EXPECT_TRUE(a->gameObject().activeSelf());
    frames(1);
    EXPECT_EQ(a->next.get(), c);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(c->gameObject().activeSelf());
    // B was the old next step. It stays hidden, so the new link must be in place before the
    // advance follows it.
    EXPECT_FALSE(b->gameObject().activeSelf());

    // AssignNextCutScene re-chains (here to none) and never advances.
    engine::GameObject* other = engine::GameObject::createInactive("Assign");
    auto* assign = other->addComponent<AssignNextCutScene>();
    assign->previous = c;
    // Gives C a next step first, so that ending up with none proves the link was overwritten by
    // the unset next of the component.
    c->next = b;
    other->setActive(true);
    frames(1);
    EXPECT_EQ(c->next.get(), nullptr);
    EXPECT_TRUE(c->gameObject().activeSelf());
}

TEST_F(LevelHooksTest, AdvanceCutSceneTriggerAdvancesOnEveryEntry) {
    Step* a = step("A", true);
    Step* b = step("B", false);
    a->next = b;
    engine::GameObject* volume = engine::GameObject::create("Volume");
    volume->addComponent<engine::BoxCollider>()->setIsTrigger(true);
    // Kinematic, so the volume is not moved by gravity and keeps overlapping the block, which is
    // created at the same default position.
    volume->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    volume->addComponent<AdvanceCutSceneTrigger>()->cutScene = a;
    auto* block = engine::GameObject::create("Block")->addComponent<engine::BoxCollider>();
    frames(3);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->gameObject().activeSelf());
    // A second entry finds the step hidden: the base cut scene does nothing.
    block->setEnabled(false);
    // A frame with the collider off ends the overlap. Without it, switching the collider back on
    // would not count as a new entry.
    frames(1);
    block->setEnabled(true);
    frames(3);
    EXPECT_TRUE(b->gameObject().activeSelf());
}

TEST_F(LevelHooksTest, TimedProgressFallsOverItsDurationAndStandsStillWithTime) {
    auto* timed =
        engine::GameObject::create("Timed", &level->transform())->addComponent<TimedProgressProvider>();
    timed->requiredDuration = 4;
    engine.runFrames(1, 0.25f);  // it starts in this frame
    EXPECT_FLOAT_EQ(timed->getProgress(), 1.f);
    engine.runSeconds(2.f, 0.25f);
    // Progress is the share of time left: 2 of 4 seconds have passed, so 1 - 2 / 4 = 0.5.
    EXPECT_NEAR(timed->getProgress(), 0.5f, 1e-5f);
    engine::Time::setTimeScale(0);
    engine.runSeconds(3.f, 0.25f);
    EXPECT_NEAR(timed->getProgress(), 0.5f, 1e-5f) << "at time scale 0 it stands still";
    engine::Time::setTimeScale(1);
    engine.runSeconds(2.f, 0.25f);
    EXPECT_FLOAT_EQ(timed->getProgress(), 0.f);
    engine.runSeconds(2.f, 0.25f);
    // Two seconds beyond the duration would give 1 - 6 / 4 = -0.5, so the value has to be held at
    // zero.
    EXPECT_FLOAT_EQ(timed->getProgress(), 0.f);

    for (float duration : {0.f, -2.f}) {
        timed->requiredDuration = duration;
        // Durations of zero or less need a case of their own. Dividing by -2 would otherwise make
        // the progress grow with time instead of fall.
        EXPECT_EQ(timed->getProgress(), 0.f) << "done at once, never a division by " << duration;
    }
}

}  // namespace
