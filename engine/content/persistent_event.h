// Designer-bound events: an ordered list of calls set up in content, each naming a target (a component, or
// a scene object plus the type of its component to call), an operation registered by name in that type's
// field table (TypeBuilder::operation) and an optional stored argument; plus listeners added by code.
//
//   class Switch : public Behaviour {
//       PP_TYPE(Switch, Behaviour)
//   public:
//       PersistentEvent<bool> changed;   // content: "changed": [{"target": {"ref": 4}, "operation": "show"}]
//       static void describe(TypeBuilder<Switch>& t) { t.field("changed", &Switch::changed); }
//   };
//   changed.invoke(true);
//
// invoke runs the content calls first, in order, then the code listeners in the order added. A call with
// no stored "argument" receives the event's own argument (when it has one; an operation without argument
// ignores it). Each content call is a guarded call into game code: an exception, a target destroyed since
// (skipped) or an operation that no longer exists (logged) never stops the calls after it. Code listeners
// follow Event's rules: their exceptions propagate to the invoker. Object-valued arguments reach code
// listeners only; content calls get plain values (numbers, strings, booleans, math types).
//
// A call or listener that destroys the event (by destroying, at once, the object that holds it) ends the
// invoke there, as Event does: the calls and listeners after it are skipped and nothing of the event is
// read again.
//
// In content an event is a list of {"target": <reference>, "type": "<component type>", "operation":
// "<name>", "argument": <value>}; "type" is needed when the target is a scene object, "argument" optional.
// Loading checks the target, the type and that the operation exists; cloning remaps targets inside the
// cloned tree.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_info.h"

namespace engine {

struct PersistentCall {
    Handle<Object> target;
    std::string type;  // component type to call on a target scene object; empty: the target itself
    std::string operation;
    OperationArg argument;  // null: the event's own argument
    friend bool operator==(const PersistentCall& a, const PersistentCall& b) {
        return a.target == b.target && a.type == b.type && a.operation == b.operation &&
               a.argument == b.argument;
    }
};

class PersistentEventBase {
  public:
    std::vector<PersistentCall> calls;

    void addCall(Object* target, std::string operation, OperationArg argument = nullptr,
                 std::string type = {}) {
        calls.push_back({Handle<Object>(target), std::move(type), std::move(operation), std::move(argument)});
    }
    size_t callCount() const { return calls.size(); }

    // Field support (see FieldTraits below).
    static void readCalls(std::vector<PersistentCall>& calls, const nlohmann::json& in, ReadContext& ctx);
    static void writeCalls(const std::vector<PersistentCall>& calls, nlohmann::json& out,
                           const WriteContext& ctx);
    static void copyCalls(std::vector<PersistentCall>& to, const std::vector<PersistentCall>& from,
                          const CloneContext& ctx);

  protected:
    // Runs the content calls; stops when one of them destroys the event (scope.ownerDestroyed()).
    void invokeCalls(const OperationArg& eventArgument, const InvocationTracker::Scope& scope) const;
    mutable InvocationTracker invocations_;
};

template <class... Args>
class PersistentEvent : public PersistentEventBase {
    static_assert(sizeof...(Args) <= 1, "a designer-bound event carries at most one argument");

  public:
    Connection addListener(std::function<void(Args...)> listener, const Object* owner = nullptr) {
        return listeners_.connect(std::move(listener), owner);
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return calls.size() + listeners_.listenerCount(); }
    bool hasListeners() const { return listenerCount() != 0; }

    void invoke(Args... args) {
        InvocationTracker::Scope scope(invocations_);
        invokeCalls(argumentOf(args...), scope);
        if (scope.ownerDestroyed()) return;
        listeners_.invoke(args...);
    }
    void operator()(Args... args) { invoke(args...); }

  private:
    static OperationArg argumentOf() { return nullptr; }
    template <class A>
    static OperationArg argumentOf(const A& a) {
        OperationArg out;
        WriteContext plain;
        plain.reference = [](const Object*) { return nlohmann::json(); };
        FieldTraits<std::remove_cvref_t<A>>::write(a, out, plain);
        return out;
    }
    Event<Args...> listeners_;
};

template <class... Args>
struct FieldTraits<PersistentEvent<Args...>> {
    static const char* kind() { return "event"; }
    static void copy(PersistentEvent<Args...>& d, const PersistentEvent<Args...>& s, const CloneContext& c) {
        PersistentEventBase::copyCalls(d.calls, s.calls, c);
    }
    static bool equals(const PersistentEvent<Args...>& a, const PersistentEvent<Args...>& b) {
        return a.calls == b.calls;
    }
    static void write(const PersistentEvent<Args...>& v, nlohmann::json& o, const WriteContext& c) {
        PersistentEventBase::writeCalls(v.calls, o, c);
    }
    static void read(PersistentEvent<Args...>& v, const nlohmann::json& i, ReadContext& c) {
        PersistentEventBase::readCalls(v.calls, i, c);
    }
};

}  // namespace engine
