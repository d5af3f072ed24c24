/*
 * Runs the components that switch other components or objects on and off, by timer, by sequence,
 * by copying a leader or by physics contact. Most tests configure a switch on an inactive object,
 * activate it, advance the engine by fixed frames and then read the target's counters or active
 * state. The sampling times lie between the expected switch moments, so a frame of drift does not
 * change a result.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/util/SequenceToggle.h"
#include "game/util/SyncEnabledState.h"
#include "game/util/SyncEnabledStateWithCollision.h"
#include "game/util/ToggleAtRandomRate.h"
#include "game/util/ToggleBooleanAtRate.h"
#include "game/util/ToggleGameObjectsAtRate.h"
#include "game/util/TriggerEventOnCollision.h"
#include "tests/game/util/SwitchTestSupport.h"

namespace {

using switchtest::CountingTarget;

class ToggleAndSyncTest : public ::testing::Test {
  protected:
    CountingTarget* target(bool enabled) {
        auto* t = engine::GameObject::create("Target")->addComponent<CountingTarget>();
        t->setEnabled(enabled);
        // Adding the component to an active object and setting its state can already fire the
        // hooks, so the counters are cleared last and hold only later changes.
        t->enables = t->disables = 0;
        return t;
    }
    static constexpr float kDt = 1.f / 60.f;

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(ToggleAndSyncTest, ToggleBooleanAtRateFlipsInItsFirstFrameThenEachDuration) {
    auto* toggler = engine::GameObject::create("Toggler")->addComponent<ToggleBooleanAtRate>();
    toggler->durationForEachToggle = 0.5f;
    std::vector<std::pair<float, bool>> reports;
    toggler->listeners.addListener([&](bool b) { reports.emplace_back(engine::Time::time(), b); });
    // 65 frames are about 1.08 s: past the flips at 0, 0.5 and 1 s, and short of the one at 1.5 s.
    engine.runFrames(65, kDt);
    ASSERT_EQ(reports.size(), 3u);
    const std::pair<float, bool> expected[] = {{0.f, true}, {0.5f, false}, {1.f, true}};
    for (size_t i = 0; i < 3; ++i) {
        // A flip can only happen on a frame, so its time may be off by a frame or two.
        EXPECT_NEAR(reports[i].first, expected[i].first, 2 * kDt) << i;
        EXPECT_EQ(reports[i].second, expected[i].second) << i;
    }

    // Doubling the multiplier halves the rate.
    toggler->setToggleRateMultiplier(2);
    // Each wait is now 0.5 * 2 = 1 s, so the 120 frames, 2 s, hold two flips.
    reports.clear();
    engine.runFrames(120, kDt);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ToggleAndSyncTest, SequenceToggleStepsThroughItsDelaysAndLoopsEveryWholeSequence) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        CountingTarget* a = target(false);
        CountingTarget* b = target(true);
        engine::GameObject* object = engine::GameObject::createInactive("Sequence");
        auto* sequence = object->addComponent<SequenceToggle>();
        // The three lists run in parallel: entry i names a component, the state it gets and the
        // wait before it. Each target starts in the opposite state, so that its switch fires a
        // countable hook.
        sequence->components = {a, b};
        sequence->enabledState = {true, false};
        // The delays add up: a switches at 1 s and b at 1 + 2 = 3 s. When looping, the second
        // round switches them at 4 s and 6 s.
        sequence->delays = {1, 2};
        sequence->loop = loop;
        object->setActive(true);
        engine.runSeconds(0.95f, 0.05f);
        EXPECT_EQ(a->enables, 0);
        engine.runSeconds(0.1f, 0.05f);  // 1.05 s
        EXPECT_EQ(a->enables, 1);
        EXPECT_EQ(b->disables, 0);
        // Disabling the component does not stop a sequence already started, so b must still switch
        // at 3 s.
        sequence->setEnabled(false);    // the sequence runs on
        engine.runSeconds(2.f, 0.05f);  // 3.05 s
        EXPECT_EQ(b->disables, 1);
        // Both targets go back to their starting states; otherwise a second round would set states
        // they already have and no hook would fire. The counters checked below are not touched by
        // this.
        a->setEnabled(false);
        b->setEnabled(true);
        engine.runSeconds(3.f, 0.05f);  // 6.05 s
        EXPECT_EQ(a->enables, loop ? 2 : 1);
        EXPECT_EQ(b->disables, loop ? 2 : 1);
        // Removed at once so that a looping sequence does not outlive its round.
        engine::destroyImmediate(object);
    }
}

TEST_F(ToggleAndSyncTest, SequenceToggleWithShortListsLogsAndPlaysNothing) {
    CountingTarget* a = target(false);
    engine::GameObject* object = engine::GameObject::createInactive("Sequence");
    auto* sequence = object->addComponent<SequenceToggle>();
    // enabledState stays empty, so the lists differ in length. The whole sequence is then refused,
    // not just the entry without a state.
    sequence->components = {a};
    sequence->delays = {0.1f};
    object->setActive(true);
    // Ten times the single delay, so a sequence that did play would show.
    engine.runSeconds(1.f, 0.05f);
    EXPECT_EQ(a->enables, 0);
    EXPECT_EQ(switchtest::errorsNaming(log, "Sequence"), 1u);
}

TEST_F(ToggleAndSyncTest, RandomTogglerDisabledDuringAWaitDoesNotFlip) {
    CountingTarget* a = target(false);
    engine::GameObject* object = engine::GameObject::createInactive("Random");
    auto* toggler = object->addComponent<ToggleComponentAtRandomRate>();
    toggler->component = a;
    // Equal limits fix the random delay at 0.5 s, which makes the flip times predictable.
    toggler->randomMinRangeDelay = 0.5f;
    toggler->randomMaxRangeDelay = 0.5f;
    object->setActive(true);
    engine.runSeconds(0.55f, 0.05f);
    EXPECT_EQ(a->enables, 1);
    // Now at 0.75 s, in the middle of the second wait, which would end with a flip at about 1 s.
    engine.runSeconds(0.2f, 0.05f);
    // Unlike SequenceToggle, this one must drop its pending flip when disabled.
    toggler->setEnabled(false);
    engine.runSeconds(1.f, 0.05f);
    EXPECT_EQ(a->disables, 0);
}

TEST_F(ToggleAndSyncTest, ToggleGameObjectsAtRateCyclesUntilItsOwnObjectIsDeactivated) {
    engine::GameObject* owner = engine::GameObject::createInactive("Owner");
    engine::GameObject* other = engine::GameObject::create("Other");
    auto* toggler = owner->addComponent<ToggleGameObjectsAtRate>();
    toggler->enabledDuration = 0.5f;
    toggler->disabledDuration = 0.5f;
    // The owner is listed after the other object, so the switch-off reaches the other one before
    // the owner deactivates itself.
    toggler->objects = {other, owner};
    owner->setActive(true);
    engine.runFrames(1, 0.05f);
    EXPECT_TRUE(other->activeSelf());
    // Ends at 0.55 s, just past the enabled half of the cycle.
    engine.runSeconds(0.5f, 0.05f);
    EXPECT_FALSE(other->activeSelf()) << "its own object is listed: deactivating it ends the cycle";
    // Reactivating the owner does not restart the cycle; the 2 s that follow would hold two full
    // cycles if it did.
    owner->setActive(true);
    engine.runSeconds(2.f, 0.05f);
    EXPECT_FALSE(other->activeSelf()) << "the start moment does not come again";
}

TEST_F(ToggleAndSyncTest, SyncComponentEnabledStateCopiesTheLeaderEveryFrame) {
    CountingTarget* leader = target(true);
    CountingTarget* follower = target(false);
    auto* sync = engine::GameObject::create("Sync")->addComponent<SyncComponentEnabledState>();
    sync->leader = leader;
    sync->follower = follower;
    engine.runFrames(1, kDt);
    EXPECT_TRUE(follower->enabled());
    // Changes the follower behind the sync's back while the leader stays the same, so copying only
    // on a leader change would fail here.
    follower->setEnabled(false);
    engine.runFrames(1, kDt);
    EXPECT_TRUE(follower->enabled()) << "set back in the next frame";
    leader->setEnabled(false);
    engine.runFrames(1, kDt);
    EXPECT_FALSE(follower->enabled());
}

TEST_F(ToggleAndSyncTest, SyncEnabledStateWithCollisionSwapsOneFrameAfterTheContactEnds) {
    engine::GameObject* volume = engine::GameObject::create("Volume");
    auto* collider = volume->addComponent<engine::BoxCollider>();
    collider->setIsTrigger(true);
    // Kinematic, so gravity does not pull the volume away from the block it overlaps.
    volume->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* block = engine::GameObject::create("Block")->addComponent<engine::BoxCollider>();
    engine::GameObject* shown = engine::GameObject::create("Shown");
    engine::GameObject* hidden = engine::GameObject::create("Hidden");
    shown->setActive(false);

    engine::GameObject* object = engine::GameObject::createInactive("Sync");
    auto* sync = object->addComponent<SyncEnabledStateWithCollision>();
    sync->objectToEnable = shown;
    sync->objectToDisable = hidden;
    sync->colliders = {collider};
    object->setActive(true);
    engine.runFrames(10, 0.02f);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());

    block->setEnabled(false);  // the exit is sent at once
    // The exit changes only the recorded state at first; the two objects are swapped in the next
    // frame.
    EXPECT_FALSE(sync->lastEnabledState);
    EXPECT_TRUE(shown->activeSelf()) << "not before the next frame";
    engine.runFrames(1, 0.02f);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());

    // Re-enabling does not add more watchers.
    sync->setEnabled(false);
    sync->setEnabled(true);
    // The one listed collider carries two watchers from the first enabling. Adding them again
    // would leave more than two, and each contact would be reported repeatedly.
    EXPECT_EQ(volume->getComponents<TriggerEventOnCollision>().size(), 2u);
}

}  // namespace
