// Designer-bound events: content calls by operation name, in order, each guarded; code listeners after.
#include "engine/content/persistent_event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_test_types.h"

namespace contenttest {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the tests two movers on separate objects, so that a call which reaches the wrong target
// shows up in the other one's counters.
class PersistentEventTest : public ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        object_ = GameObject::create("Target");
        a_ = object_->addComponent<Mover>();
        b_ = GameObject::create("Other")->addComponent<Mover>();
    }
    GameObject* object_ = nullptr;
    Mover* a_ = nullptr;
    Mover* b_ = nullptr;
};

TEST_F(PersistentEventTest, CallsRunInOrderWithStoredOrEventArguments) {
    engine::PersistentEvent<float> event;
    std::vector<std::string> order;
    event.addCall(a_, "setSpeed");                     // receives the event's argument
    event.addCall(b_, "setSpeed", 9.5f);               // its own argument
    // The target is a whole object, so the type name picks the component to call. The null stands
    // for no stored argument, as stop takes none.
    event.addCall(object_, "stop", nullptr, "Mover");  // a scene object and the component type to call
    event.addListener([&](float v) { order.push_back("code " + std::to_string(int(v))); });
    event.invoke(2.f);
    // Each list holds exactly one value, so the stored 9.5 did not reach a_ and the event's 2 did
    // not reach b_.
    EXPECT_THAT(a_->speeds, ElementsAre(2.f));
    EXPECT_THAT(b_->speeds, ElementsAre(9.5f));
    EXPECT_EQ(a_->stops, 1);
    EXPECT_THAT(order, ElementsAre("code 2"));
    // Content calls and code listeners are counted together: three calls and one listener.
    EXPECT_EQ(event.listenerCount(), 4u);
}

TEST_F(PersistentEventTest, AThrowingCallIsLoggedAndTheOthersStillRun) {
    engine::PersistentEvent<> event;
    event.addCall(a_, "explode");
    event.addCall(b_, "stop");
    event.invoke();
    // The throwing call comes first, so b_ can have been stopped only if the invoke went on after
    // it.
    EXPECT_EQ(b_->stops, 1);
    EXPECT_TRUE(log_.containsLevel(engine::LogLevel::Exception, "boom"));
}

TEST_F(PersistentEventTest, DestroyedTargetsAreSkippedAndMissingOperationsLogged) {
    engine::PersistentEvent<> event;
    event.addCall(b_, "stop");
    event.addCall(a_, "vanish");
    event.addCall(a_, "stop");
    // The target is destroyed after its call was added, so the event still holds a call that leads
    // to nothing.
    engine::destroyImmediate(&b_->gameObject());
    event.invoke();
    // The call that works is last, after a skipped one and a failing one.
    EXPECT_EQ(a_->stops, 1);
    auto errs = errors();
    // Only the unknown operation is logged; the call to the destroyed target passes silently.
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_EQ(errs[0], "Event call: Mover has no operation \"vanish\"");
}

TEST_F(PersistentEventTest, ACallOrListenerThatDestroysTheEventsOwnerEndsTheInvokeThere) {
    // First a content call destroys the event's owner, then a code listener does.
    for (bool byListener : {false, true}) {
        SCOPED_TRACE(byListener ? "code listener" : "content call");
        GameObject* owner = GameObject::create("Owner");
        // The id is kept because the owner pointer may not be used once the object is gone, while
        // an id can still be asked about.
        const engine::ObjectId ownerId = owner->id();
        Mover* holder = owner->addComponent<Mover>();
        // b_ serves both rounds, so its counter starts again in each.
        b_->stops = 0;
        int listenerCalls = 0;
        if (!byListener) holder->done.addCall(holder, "destroyObject");
        holder->done.addCall(b_, "stop");
        // The pointer is captured by value because the lambda runs later, inside invoke. The
        // counters are captured by reference and outlive the event.
        holder->done.addListener([&, owner] {
            ++listenerCalls;
            if (byListener) engine::destroyImmediate(owner);
        });
        holder->done.addListener([&] { ++listenerCalls; });
        holder->done.invoke();
        EXPECT_FALSE(engine::Object::isAlive(ownerId));
        // In the first round the owner is gone before "stop" is reached, giving 0 stops and 0
        // listener calls. In the second, "stop" has run and the first listener destroys the owner,
        // so the second listener stays uncalled: 1 and 1.
        EXPECT_EQ(b_->stops, byListener ? 1 : 0);
        EXPECT_EQ(listenerCalls, byListener ? 1 : 0);
    }
}

TEST_F(PersistentEventTest, ACodeListenersExceptionReachesTheInvoker) {
    engine::PersistentEvent<> event;
    event.addListener([] { throw std::runtime_error("listener"); });
    // A code listener is not guarded the way a content call is: its exception leaves invoke
    // instead of being logged.
    EXPECT_THROW(event.invoke(), std::runtime_error);
}

TEST_F(PersistentEventTest, ContentCallsLoadAndInvoke) {
    GameObject* car = engine::Resources::load<GameObject>("templates/car");
    ASSERT_NE(car, nullptr);
    auto* mover = car->getComponent<Mover>();
    auto* wheelMover = car->transform().getChild(0)->gameObject().getComponent<Mover>();
    ASSERT_EQ(mover->changed.callCount(), 2u);
    mover->changed.invoke(3.f);
    // One invoke gives both entries: the 3 is the event's own argument, and the 7 can only come
    // from an argument stored in the file.
    EXPECT_THAT(wheelMover->speeds, ElementsAre(3.f, 7.f));
    EXPECT_THAT(errors(), IsEmpty());
}

}  // namespace
}  // namespace contenttest
