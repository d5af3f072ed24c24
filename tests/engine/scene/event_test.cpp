// Events and delegates: listener order, changes during an invoke, owners, exceptions.
#include "engine/scene/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "scene_fixture.h"

namespace engine::testing {
namespace {

// connect() and += feed the same list, and invoke() and the call operator are interchangeable.
TEST(Event, CallsListenersInConnectionOrderWithTheSameArgument) {
    Event<int> e;
    std::vector<std::string> calls;
    e.connect([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e += [&](int v) { calls.push_back("b" + std::to_string(v)); };
    e.connect([&](int v) { calls.push_back("c" + std::to_string(v)); });
    e.invoke(7);
    e(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7", "a8", "b8", "c8"}));
}

TEST(Event, ListenersAddedDuringAnInvokeWaitForTheNextAndRemovedOnesAreNotCalled) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference, and assigned once the
    // second listener is connected.
    Connection second;
    e.connect([&] {
        calls.push_back("first");
        // Runs before the second listener's turn, so the invoke has to check each listener just
        // before calling it. In the second invoke it disconnects a connection that is already
        // closed, which has no effect.
        second.disconnect();
        e.connect([&] { calls.push_back("added"); });
    });
    second = e.connect([&] { calls.push_back("second"); });
    e.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(second.connected());
    calls.clear();
    e.invoke();
    // The first listener adds another each time; the one added in the first invoke runs now.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ClearDuringAnInvokeStopsTheRest) {
    Event<> e;
    int later = 0;
    e.connect([&] { e.clear(); });
    e.connect([&] { ++later; });
    e.invoke();
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(e.empty());
}

// An event does not catch anything itself. The first invoke stops at the throwing listener with
// one call counted; the second reaches both counting listeners and brings the total to 3.
TEST(Event, AListenersExceptionPropagatesToTheInvokerAndTheEventStaysUsable) {
    Event<int> e;
    int calls = 0;
    e.connect([&](int) { ++calls; });
    e.connect([&](int v) {
        if (v == 1) throw std::runtime_error("listener failed");
    });
    e.connect([&](int) { ++calls; });
    EXPECT_THROW(e.invoke(1), std::runtime_error);
    EXPECT_EQ(calls, 1);
    e.invoke(2);
    EXPECT_EQ(calls, 3);
}

// Disconnecting only marks a listener while it remains in the list with whatever it captured.
// Later connects sweep such entries out; otherwise an event that is never invoked would keep
// growing.
TEST(Event, DisconnectedListenersOfAnEventNeverInvokedAreLetGoAsOthersConnect) {
    Event<> seldom;
    auto held = std::make_shared<int>(0);
    Connection first = seldom.connect([held] {});
    first.disconnect();
    EXPECT_EQ(held.use_count(), 2) << "still in the list";
    std::vector<Connection> more;
    for (int i = 0; i < 64; ++i) {
        more.push_back(seldom.connect([] {}));
        more.back().disconnect();
    }
    // The first Connection is still in scope here, so holding one does not keep its listener
    // alive.
    EXPECT_EQ(held.use_count(), 1) << "the disconnected listener and what it held are gone";
    int calls = 0;
    seldom.connect([&] { ++calls; });
    seldom.invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seldom.listenerCount(), 1u);
}

TEST(Event, ScopedConnectionDisconnectsWhenItGoesAway) {
    Event<> e;
    int calls = 0;
    {
        ScopedConnection c = e.connect([&] { ++calls; });
        e.invoke();
        // The move hands over the duty to disconnect, so the emptied source must not end the
        // connection. The listener still runs once more and stops when the block closes, giving 2
        // calls.
        ScopedConnection moved = std::move(c);
        e.invoke();
    }
    e.invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(e.listenerCount(), 0u);
}

TEST_F(SceneTest, AListenerOwnedByADestroyedObjectIsSkippedAndDropped) {
    Event<> e;
    GameObject* owner = GameObject::create("Owner");
    int calls = 0;
    // The second argument ties the listener's life to the object, with no need for an explicit
    // disconnect.
    Connection c = e.connect([&] { ++calls; }, owner);
    e.invoke();
    destroy(owner);
    e.invoke();  // still alive until the end of the frame
    frame();
    // The count leaves out a listener whose owner is dead, even before another invoke has run.
    EXPECT_EQ(e.listenerCount(), 0u);
    e.invoke();
    EXPECT_EQ(calls, 2);
}

// The exception passes through invoke() and out of the update hook to the engine's guard, which
// logs it under the name of the invoking object.
TEST_F(SceneTest, AListenersExceptionReachesTheHookBoundaryAboveTheInvoke) {
    Event<> e;
    e.connect([] { throw std::runtime_error("from listener"); });
    Recorder* r = addRecorder(GameObject::create("Invoker"), "I");
    r->then = [&](Recorder&, const std::string& hook) {
        if (hook == "update") e.invoke();
    };
    frame();
    EXPECT_TRUE(log.containsLevel(LogLevel::Exception, "Exception in Invoker: from listener"));
}

// Holds its event as a member, so destroying the object also destroys the event, even while an
// invoke on it is running.
class Bell : public Behaviour {
  public:
    Event<int> rung;
};

TEST_F(SceneTest, AListenerThatDestroysTheEventsOwnerEndsTheInvokeThere) {
    // The owner dies in the first listener, in a nested invoke, or in the last one: the listeners after
    // it are skipped and no invoke reads the event again (the sanitizer build checks the latter).
    struct Case {
        const char* name;
        int destroyAt;  // 0: first listener, 1: inside a nested invoke of the second, 2: last listener
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"first", 0, {"a1"}},
        {"nested", 1, {"a1", "b1", "a2", "b2"}},
        {"last", 2, {"a1", "b1", "c1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* owner = GameObject::create("Owner");
        Bell* bell = owner->addComponent<Bell>();
        std::vector<std::string> calls;
        bell->rung.connect([&, owner](int v) {
            calls.push_back("a" + std::to_string(v));
            // destroyImmediate() is needed here: destroy() waits until the end of the frame and
            // would leave the event alive during the invoke.
            if (c.destroyAt == 0) destroyImmediate(owner);
        });
        bell->rung.connect([&, owner, bell](int v) {
            calls.push_back("b" + std::to_string(v));
            // The argument tells the two levels apart: 1 starts the nested invoke and 2 destroys
            // the owner inside it. Both levels must then end, so neither c1 nor c2 is recorded.
            if (c.destroyAt == 1 && v == 1) bell->rung.invoke(2);
            if (c.destroyAt == 1 && v == 2) destroyImmediate(owner);
        });
        bell->rung.connect([&, owner](int v) {
            calls.push_back("c" + std::to_string(v));
            if (c.destroyAt == 2) destroyImmediate(owner);
        });
        bell->rung.invoke(1);
        EXPECT_EQ(calls, c.expected);
    }
}

}  // namespace
}  // namespace engine::testing
