/*
 * Exercises chains of steps: advancing one hides it and shows the next, at once or after a delay,
 * and a step initializes through the chain level it belongs to. The fixture sets the level type
 * that steps look for, creates each step inactive with a listener that logs its visibility, and
 * drives time in frames of 1/60 second. The tests then compare the event log, the active flags and
 * the initialization counts.
 */
#include "game/core/CutScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/Level.h"

namespace {

// The level kind that holds chains in these tests.
class ChainLevel : public Level {
    PP_TYPE_INLINE(ChainLevel, Level)
};

class CountingStep : public CutScene {
    PP_TYPE_INLINE(CountingStep, CutScene)
  public:
    // Counts calls, so the tests can tell a step that initialized once from one that did so again
    // on a later show.
    int initializations = 0;
    void initialize() override { ++initializations; }
};

class CutSceneTest : public ::testing::Test {
  protected:
    // The level type is static state of CutScene, so it is set before a test body creates steps
    // and put back afterwards. Otherwise it would leak into later tests in the same process.
    void SetUp() override { CutScene::setChainLevelType(&engine::typeOf<ChainLevel>()); }
    void TearDown() override { CutScene::setChainLevelType(previousType_); }

    // A step under `parent`, shown or hidden, whose show and hide events are written down as
    // "<name>:shown" / "<name>:hidden".
    CountingStep& step(const std::string& name, engine::Transform* parent, bool shown) {
        engine::GameObject* object = engine::GameObject::createInactive(name, parent);
        auto* s = object->addComponent<CountingStep>();
        // Attached while the object is still inactive, so the first show is logged too. The flag
        // is read when the event fires, and the name is captured by value because the parameter is
        // gone by then.
        s->activationListeners.addListener([this, s, name] {
            events.push_back(name + (s->gameObject().activeSelf() ? ":shown" : ":hidden"));
        });
        if (shown) object->setActive(true);
        return *s;
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    engine::LogCapture log;
    // Before the engine: hiding steps while the engine ends still writes here.
    std::vector<std::string> events;
    engine::Engine engine;
    ChainLevel* level = engine::GameObject::create("Level")->addComponent<ChainLevel>();

  private:
    // Read while the fixture is constructed, which is before SetUp replaces the type, so it holds
    // the value to restore.
    const engine::TypeInfo* previousType_ = CutScene::chainLevelType();
};

TEST_F(CutSceneTest, AdvancingHidesTheStepFirstAndShowsTheNextOnceAlongTheChain) {
    CountingStep& a = step("A", &level->transform(), true);
    CountingStep& b = step("B", &level->transform(), false);
    CountingStep& c = step("C", &level->transform(), false);
    a.next = &b;
    b.next = &c;
    frames(1);
    // Drops the "A:shown" entry from the setup, leaving only what advancing causes.
    events.clear();

    a.advanceCutScene();
    EXPECT_EQ(events, (std::vector<std::string>{"A:hidden", "B:shown"}));
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_TRUE(b.gameObject().activeSelf());
    EXPECT_FALSE(c.gameObject().activeSelf());

    // A is hidden by now, so none of the three ways to advance may touch B or log an event,
    // although A still points to B.
    a.advanceCutScene();
    a.forceAdvanceCutScene();
    a.advanceCutSceneByContinueButton();
    EXPECT_EQ(events.size(), 2u) << "a hidden step cannot be advanced again";
    EXPECT_TRUE(b.gameObject().activeSelf());

    b.advanceCutSceneByProgressProvider();
    c.advanceCutScene();
    EXPECT_EQ(events, (std::vector<std::string>{"A:hidden", "B:shown", "B:hidden", "C:shown", "C:hidden"}));
    EXPECT_FALSE(c.gameObject().activeSelf()) << "the last step only hides itself";
}

TEST_F(CutSceneTest, OnlyAZeroDelayAdvancesInsideTheCall) {
    struct Row {
        float delay;
        bool atOnce;
    };
    // The tiny delay shows that only exactly zero counts as immediate. 0.01 s is shorter than one
    // frame of about 0.0167 s, so two frames are enough for either delay to run out.
    for (const Row& row : {Row{0, true}, Row{0.0000001f, false}, Row{0.01f, false}}) {
        CountingStep& a = step("A", &level->transform(), true);
        CountingStep& b = step("B", &level->transform(), false);
        a.next = &b;
        a.advanceCutScene(row.delay);
        EXPECT_EQ(b.gameObject().activeSelf(), row.atOnce) << "delay " << row.delay;
        frames(2);
        EXPECT_TRUE(b.gameObject().activeSelf()) << "delay " << row.delay;
        EXPECT_FALSE(a.gameObject().activeSelf()) << "delay " << row.delay;
    }
}

TEST_F(CutSceneTest, HidingAStepEndsItsPendingAdvanceAndShowingItAgainDoesNotRenewIt) {
    CountingStep& a = step("A", &level->transform(), true);
    CountingStep& b = step("B", &level->transform(), false);
    a.next = &b;
    a.advanceCutScene(0.5f);
    // Three frames are 0.05 s, well short of the 0.5 s delay, so the advance is still pending when
    // A is hidden. Each later run of 60 frames lasts a full second and would expose an advance
    // that survived.
    frames(3);
    a.gameObject().setActive(false);
    frames(60);
    EXPECT_FALSE(b.gameObject().activeSelf());
    a.gameObject().setActive(true);
    frames(60);
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_TRUE(a.gameObject().activeSelf());
}

TEST_F(CutSceneTest, AStepFindsItsChainLevelAndInitialisesOnceWhenFirstShownEvenAfterLoading) {
    CountingStep& early = step("Early", &level->transform(), true);
    CountingStep& late = step("Late", &level->transform(), false);
    EXPECT_EQ(early.level.get(), level) << "found when the step is created";
    frames(8);
    ASSERT_TRUE(level->didFinishLoading);
    EXPECT_EQ(early.initializations, 1);
    EXPECT_EQ(late.initializations, 0) << "a hidden step has not started";

    late.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(late.initializations, 1) << "the states already passed are replayed at once";
    // Hiding and showing a step that has already initialized must leave the count at 1.
    late.gameObject().setActive(false);
    late.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(late.initializations, 1);
}

TEST_F(CutSceneTest, AStepOutsideAChainLevelRegistersNowhereAndAGivenLevelIsKept) {
    Level* plain = engine::GameObject::create("PlainLevel")->addComponent<Level>();
    // A plain Level is not the type that steps look for, so this one finds no level and its
    // initialize is never called.
    CountingStep& orphan = step("Orphan", &plain->transform(), true);
    engine::GameObject* object = engine::GameObject::createInactive("Given", &plain->transform());
    auto* given = object->addComponent<CountingStep>();
    // Assigned while the object is inactive, so the level is in place before the step is first
    // shown. The plain level above it would not supply one.
    given->level = level;
    object->setActive(true);
    frames(8);

    EXPECT_EQ(orphan.level.get(), nullptr);
    EXPECT_EQ(orphan.initializations, 0);
    EXPECT_EQ(given->level.get(), level);
    EXPECT_EQ(given->initializations, 1) << "registered with the level it was given";
}

TEST_F(CutSceneTest, TheStepNamesItsObjectAfterItsType) {
    CountingStep& a = step("A", &level->transform(), true);
    // The name comes from the registered type, not from the object's name "A" or the base class.
    EXPECT_EQ(a.generateGameObjectName(), "CountingStep");
}

}  // namespace
