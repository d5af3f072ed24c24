/*
 * Checks that a guarded listener list keeps its order and keeps going when a listener throws, when
 * the list changes during a call, and when an owner or the list itself is destroyed. The listeners
 * write to a shared record, and the value passed to each invoke shows which call an entry belongs
 * to.
 */
#include "game/guidepoints/GuardedListenerList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

using List = GuardedListenerList<int>;

class GuardedListenerListTest : public ::testing::Test {
  protected:
    // A listener that writes down its name and the value it heard.
    List::Listener recorder(std::string name) {
        // The name is captured by value because the listener is called after this function has
        // returned.
        return [this, name](int v) { heard.push_back(name + std::to_string(v)); };
    }

    engine::LogCapture log;
    engine::Engine engine;
    List list;
    std::vector<std::string> heard;
};

TEST_F(GuardedListenerListTest, CallsInOrderAndAFailingListenerIsLoggedWhileTheNextStillHears) {
    list.add(recorder("a"));
    list.add([](int) { throw std::runtime_error("listener broke"); });
    list.add(recorder("c"));
    list.invoke(nullptr, 1);
    list.invoke(nullptr, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "c1", "a2", "c2"}));
    // Throwing does not remove a listener: it is called, and logged, once for each of the two
    // invokes.
    EXPECT_EQ(log.count("listener broke"), 2u);
}

TEST_F(GuardedListenerListTest, ChangesDuringACallFollowTheEventRules) {
    // Declared ahead of the first listener, which captures it by reference, and assigned once "b"
    // is added. As "b" comes after "a", it is disconnected before its first turn.
    engine::Connection second;
    bool added = false;
    list.add([&](int v) {
        heard.push_back("a" + std::to_string(v));
        second.disconnect();                     // removed: not called any more, this call included
        if (!added) list.add(recorder("late"));  // added: waits for the next call
        added = true;
    });
    second = list.add(recorder("b"));
    list.invoke(nullptr, 1);
    list.invoke(nullptr, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "late2"}));
}

TEST_F(GuardedListenerListTest, AListenerOfADestroyedOwnerIsDropped) {
    engine::GameObject* owner = engine::GameObject::create("Owner");
    list.add(recorder("owned"), owner);
    list.add(recorder("free"));
    list.invoke(nullptr, 1);
    // Destroyed at once, so the owner is already gone when the next line invokes the list.
    engine::destroyImmediate(owner);
    list.invoke(nullptr, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"owned1", "free1", "free2"}));
}

TEST_F(GuardedListenerListTest, ACallStopsWhenAListenerDestroysTheListsHolder) {
    struct Holder {
        List listeners;
    };
    // On the heap so that a listener can delete it, together with the list, while invoke is still
    // running. After that, invoke must not touch the list again.
    auto* holder = new Holder;
    holder->listeners.add([&](int) {
        heard.push_back("first");
        delete holder;
    });
    holder->listeners.add(recorder("second"));
    holder->listeners.invoke(nullptr, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

}  // namespace
