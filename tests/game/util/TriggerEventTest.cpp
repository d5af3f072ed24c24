// The plain trigger events: on enable, disable, destroy, counts and distances.
#include "game/util/TriggerEvent.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/util/TriggerEventOnCount.h"
#include "game/util/TriggerEventOnCrossLine.h"
#include "game/util/TriggerEventOnDestroy.h"
#include "game/util/TriggerEventOnDistanceExceeded.h"
#include "game/util/TriggerEventWhenDistanceClose.h"
#include "tests/game/util/SwitchTestSupport.h"

namespace {

using engine::GameObject;

// Keeps one counter for the listeners and a live scene for the triggers. Triggers that act on
// enabling are made inactive and switched on once configured; the others can be created active.
class TriggerEventTest : public ::testing::Test {
  protected:
    // The caller activates the object after setting fields and listeners, since enabling may
    // already fire.
    template <class T>
    T* inactive(const char* name = "Trigger") {
        return GameObject::createInactive(name)->addComponent<T>();
    }
    engine::Transform* at(engine::Vector3 position) {
        GameObject* object = GameObject::create("Point");
        object->transform().setPosition(position);
        return &object->transform();
    }

    // Declared before the engine: tearing the scene down disables the triggers.
    int fired = 0;
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(TriggerEventTest, TriggerEventFiresAtEnableAndWithoutAListenerLogsOnceAndSkipsTheRest) {
    auto* trigger = inactive<TriggerEvent>();
    trigger->listener.addListener([this] { ++fired; });
    // The trigger fires first and then disables itself, so activation leaves one event and a
    // disabled component.
    trigger->disableThisRightAway = true;
    trigger->gameObject().setActive(true);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(trigger->enabled());
    // A direct call does not depend on the enabled state: the component is off, yet the count
    // rises to 2.
    trigger->triggerEvent();
    EXPECT_EQ(fired, 2);

    auto* bare = inactive<TriggerEvent>("Bare");
    bare->disableThisRightAway = true;
    bare->gameObject().setActive(true);
    EXPECT_EQ(switchtest::errorsNaming(log, "Bare"), 1u);
    EXPECT_TRUE(bare->enabled()) << "the rest of the act is skipped";
}

TEST_F(TriggerEventTest, CountFiresOnlyWhenTheCountIsReached) {
    auto* two = GameObject::create("Two")->addComponent<TriggerEventOnCount>();
    // With a count of 2, the first increment is silent, the second fires and the third, now past
    // the count, is silent again.
    two->count = 2;
    two->listeners.addListener([this] { ++fired; });
    two->increment();
    EXPECT_EQ(fired, 0);
    two->increment();
    EXPECT_EQ(fired, 1);
    two->increment();
    EXPECT_EQ(fired, 1);

    // The count keeps its default here; three increments must still give exactly one event.
    auto* zero = GameObject::create("Zero")->addComponent<TriggerEventOnCount>();
    zero->listeners.addListener([this] { ++fired; });
    for (int i = 0; i < 3; ++i)
        zero->increment();
    EXPECT_EQ(fired, 1);
}

TEST_F(TriggerEventTest, CrossLineFiresOnEveryDisableAndDestroyFiresWithItsObject) {
    auto* cross = GameObject::create("Line")->addComponent<TriggerEventOnCrossLine>();
    cross->listeners.addListener([this] { ++fired; });
    // Disabling fires once, enabling again adds nothing, and deactivating the object disables the
    // component a second time, which makes 2.
    cross->setEnabled(false);
    cross->setEnabled(true);
    cross->gameObject().setActive(false);
    EXPECT_EQ(fired, 2);

    int destroyed = 0;
    GameObject* parent = GameObject::create("Parent");
    auto* onDestroy =
        GameObject::create("Child", &parent->transform())->addComponent<TriggerEventOnDestroy>();
    onDestroy->listeners.addListener([&] { ++destroyed; });
    // Destroying the parent takes the child with it. The immediate form is used so that the count
    // can be checked on the next line.
    engine::destroyImmediate(parent);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(TriggerEventTest, DistanceExceededFiresOnceOrInEveryExceedingFrame) {
    for (bool once : {true, false}) {
        fired = 0;
        auto* exceeded = inactive<TriggerEventOnDistanceExceeded>();
        exceeded->objA = at({0, 0, 0});
        // A 3-4-5 triangle puts the points exactly 5 apart, right on the limit, which must not
        // fire.
        exceeded->objB = at({3, 4, 0});
        exceeded->distance = 5;
        exceeded->fireOnlyOnce = once;
        exceeded->listeners.addListener([this] { ++fired; });
        exceeded->gameObject().setActive(true);
        engine.runFrames(2);
        EXPECT_EQ(fired, 0) << "exactly 5 is not above 5";
        EXPECT_FLOAT_EQ(exceeded->lastDistance, 5);
        // The distance becomes 6, above 5. Three frames then give one event with fireOnlyOnce and
        // three without.
        exceeded->objB->setPosition({6, 0, 0});
        engine.runFrames(3);
        EXPECT_EQ(fired, once ? 1 : 3);
        // Removes this pass's trigger, so the next pass counts only its own events.
        engine::destroyImmediate(&exceeded->gameObject());
    }
}

TEST_F(TriggerEventTest, DistanceCloseIgnoresTheNamedAxesAndPrefersTheVicinityTarget) {
    auto* close = inactive<TriggerEventWhenDistanceClose>();
    close->objA = at({0, 0, 0});
    // Only 0.5 from objA and so within the distance of 1; a watcher that measured to objB would
    // fire at once.
    close->objB = at({0.5f, 0, 0});
    close->optionalVicinityTarget = at({0, 10, 0});
    close->distance = 1;
    close->listeners.addListener([this] { ++fired; });
    close->gameObject().setActive(true);
    engine.runFrames(2);
    EXPECT_EQ(fired, 0) << "the vicinity target is far";
    // Without y the vicinity target, 10 above objA, is at distance 0. Three frames pass but only
    // one event comes.
    close->ignoreY = true;
    engine.runFrames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(close->pickedUp);
    // With pickedUp already set, a direct call adds no second event.
    close->pickUp();
    EXPECT_EQ(fired, 1);
}

}  // namespace
