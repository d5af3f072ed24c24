/*
 * Tests four watchers that fire once when every entry of a list is in the awaited state:
 * components enabled or disabled, objects active or inactive. All report into one shared counter,
 * so a test fills a list, activates the watcher, runs frames and compares the count before and
 * after an entry changes. The later tests use the components-enabled watcher to show that the list
 * is read in each frame, even after firing, and that a destroyed entry is logged as an error under
 * the watcher's object name.
 */
#include "game/util/TriggerEventWhenAllComponentsDisabled.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/util/EmptyComponent.h"
#include "game/util/TriggerEventWhenAllObjectsInactive.h"
#include "game/util/TriggerEventWhenComponentsEnabled.h"
#include "game/util/TriggerEventWhenObjectsActive.h"
#include "tests/game/util/SwitchTestSupport.h"

namespace {

class TriggerEventWhenTest : public ::testing::Test {
  protected:
    // Returns the watcher with its listener attached but its object inactive. Fill the list before
    // activating and running a frame, because an empty list counts as fulfilled and would use up
    // the single event.
    template <class T>
    T* watcher(const char* name) {
        engine::GameObject* object = engine::GameObject::createInactive(name);
        auto* w = object->addComponent<T>();
        w->listeners.addListener([this] { ++fired; });
        return w;
    }
    // Each component gets an active object of its own, so one can be disabled or destroyed without
    // touching the others.
    EmptyComponent* component(bool enabled) {
        auto* c = engine::GameObject::create("Part")->addComponent<EmptyComponent>();
        c->setEnabled(enabled);
        return c;
    }

    engine::LogCapture log;
    engine::Engine engine;
    int fired = 0;
};

TEST_F(TriggerEventWhenTest, AnEmptyListFiresInTheFirstFrameAndOnlyOnce) {
    watcher<TriggerEventWhenComponentsEnabled>("A")->gameObject().setActive(true);
    watcher<TriggerEventWhenAllComponentsDisabled>("B")->gameObject().setActive(true);
    watcher<TriggerEventWhenObjectsActive>("C")->gameObject().setActive(true);
    watcher<TriggerEventWhenAllObjectsInactive>("D")->gameObject().setActive(true);
    // No entry contradicts the condition in an empty list, so even the opposite watchers all fire
    // in the same frame.
    engine.step(1.f / 60);
    EXPECT_EQ(fired, 4);
    engine.runFrames(3);
    EXPECT_EQ(fired, 4);
}

// Each component watcher waits for its state on every element: two elements, one of which takes that
// state two frames in.
TEST_F(TriggerEventWhenTest, ComponentWatchersFireOnceEveryElementIsInTheirState) {
    struct Case {
        const char* name;
        // True: the watcher waits for every component enabled; false: for none enabled.
        bool waitsForEnabled;
        bool firstEnabled;
        bool secondEnabled;
        // The element that changes; it takes the state the watcher waits for.
        bool changeFirst;
    };
    // Both rows start with the first component enabled and the second disabled. In the first row
    // the second is then enabled; in the second row the first is then disabled.
    const Case cases[] = {
        {"components enabled: once all are enabled", true, true, false, false},
        {"all components disabled: once none is enabled", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Watchers from an earlier row stay in the scene, but they have fired already and add
        // nothing to the new count.
        fired = 0;
        EmptyComponent* first = component(c.firstEnabled);
        EmptyComponent* second = component(c.secondEnabled);
        // The two watcher types are reached through their common base and a pointer to their own
        // triggered flag, so the checks below are written once. The pointer is good only while the
        // component lives.
        engine::Behaviour* w = nullptr;
        const bool* triggered = nullptr;
        if (c.waitsForEnabled) {
            auto* enabled = watcher<TriggerEventWhenComponentsEnabled>("Watcher");
            enabled->components = {first, second};
            w = enabled;
            triggered = &enabled->triggered;
        } else {
            auto* disabled = watcher<TriggerEventWhenAllComponentsDisabled>("Watcher");
            disabled->components = {first, second};
            w = disabled;
            triggered = &disabled->triggered;
        }
        w->gameObject().setActive(true);
        engine.runFrames(2);
        // One of the two entries is already in the awaited state, which is not enough.
        EXPECT_EQ(fired, 0);
        EXPECT_FALSE(*triggered);
        (c.changeFirst ? first : second)->setEnabled(c.waitsForEnabled);
        engine.runFrames(1);
        EXPECT_EQ(fired, 1);
        EXPECT_TRUE(*triggered);
    }
}

TEST_F(TriggerEventWhenTest, ObjectStatesCountActivityInTheHierarchy) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    engine::GameObject* child = engine::GameObject::create("Child", &parent->transform());
    auto* inactive = watcher<TriggerEventWhenAllObjectsInactive>("Inactive");
    inactive->objects = {child};
    auto* active = watcher<TriggerEventWhenObjectsActive>("Active");
    active->objects = {child};
    inactive->gameObject().setActive(true);
    active->gameObject().setActive(true);
    engine.runFrames(1);
    EXPECT_EQ(fired, 1) << "the child is active";
    // The child now counts as inactive, which brings the second event from the other watcher. The
    // first one has fired and stays silent.
    parent->setActive(false);
    engine.runFrames(1);
    EXPECT_EQ(fired, 2) << "its own flag is set, but its parent is inactive";
}

TEST_F(TriggerEventWhenTest, EveryElementIsStillReadAfterFiring) {
    EmptyComponent* first = component(true);
    EmptyComponent* second = component(true);
    auto* w = watcher<TriggerEventWhenComponentsEnabled>("Scanner");
    w->components = {first, second};
    w->gameObject().setActive(true);
    engine.runFrames(1);
    ASSERT_EQ(fired, 1);
    // The watcher has fired by now, so an error under its name in the next frame can only come
    // from reading the list again.
    engine::destroyImmediate(&second->gameObject());
    engine.runFrames(1);
    EXPECT_EQ(switchtest::errorsNaming(log, "Scanner"), 1u) << "the destroyed element was read";
    EXPECT_EQ(fired, 1);
}

TEST_F(TriggerEventWhenTest, AListChangedInPlaceIsReadAnew) {
    EmptyComponent* on = component(true);
    EmptyComponent* off = component(false);
    auto* w = watcher<TriggerEventWhenComponentsEnabled>("Watcher");
    w->components = {on, off};
    w->gameObject().setActive(true);
    engine.runFrames(2);
    ASSERT_EQ(fired, 0);
    w->components[1] = on;  // same size, same storage, another reference
    // Both slots now hold the same enabled component. A duplicate is judged slot by slot, so the
    // list is fulfilled.
    engine.runFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TriggerEventWhenTest, AReplacedDestroyedElementWorksAgain) {
    // Both start disabled, so no event can come before the list is repaired.
    EmptyComponent* first = component(false);
    EmptyComponent* second = component(false);
    auto* w = watcher<TriggerEventWhenComponentsEnabled>("Mended");
    w->components = {first, second};
    w->gameObject().setActive(true);
    engine.runFrames(1);
    engine::destroyImmediate(&second->gameObject());
    engine.runFrames(2);
    EXPECT_EQ(switchtest::errorsNaming(log, "Mended"), 2u) << "reported in every frame";
    EmptyComponent* replacement = component(true);
    // With a live entry in the slot and the first component enabled, the list is fulfilled. The
    // error count staying at 2 shows that the destroyed entry is no longer read.
    w->components[1] = replacement;
    first->setEnabled(true);
    engine.runFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(switchtest::errorsNaming(log, "Mended"), 2u);
}

}  // namespace
