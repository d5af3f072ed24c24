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

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_info.h"

namespace engine {

// A call's stored argument: none, or one plain value as content JSON. The value sits behind a shared,
// never changed pointer, so copying a call is cheap and this header needs only the JSON declarations.
class StoredArgument {
  public:
    StoredArgument() = default;
    StoredArgument(std::nullptr_t) {}
    StoredArgument(const char* text) : StoredArgument(std::string(text)) {}
    // A plain value (number, string, boolean, math type), written as content writes a field of its type.
    template <class V>
    requires(!std::is_same_v<std::remove_cvref_t<V>, StoredArgument> &&
             !std::is_same_v<std::remove_cvref_t<V>, nlohmann::json>) StoredArgument(const V& value)
        : StoredArgument(of(&value, &writePlain<std::remove_cvref_t<V>>)) {}
    // A value read from content; null stores none.
    static StoredArgument fromJson(const nlohmann::json& value);

    bool isNull() const { return !value_; }
    const nlohmann::json& json() const;  // only when !isNull()
    friend bool operator==(const StoredArgument& a, const StoredArgument& b);

    // Writes a value of type A as a plain value (references read as none).
    using Writer = void (*)(const void* value, nlohmann::json& out);
    template <class A>
    static void writePlain(const void* value, nlohmann::json& out) {
        FieldTraits<A>::write(*static_cast<const A*>(value), out, plainContext());
    }

  private:
    static StoredArgument of(const void* value, Writer write);
    static const WriteContext& plainContext();
    std::shared_ptr<const nlohmann::json> value_;
};

struct PersistentCall {
    Handle<Object> target;
    std::string type;  // component type to call on a target scene object; empty: the target itself
    std::string operation;
    StoredArgument argument;  // none: the event's own argument
    friend bool operator==(const PersistentCall& a, const PersistentCall& b) {
        return a.target == b.target && a.type == b.type && a.operation == b.operation &&
               a.argument == b.argument;
    }
};

class PersistentEventBase {
  public:
    std::vector<PersistentCall> calls;

    void addCall(Object* target, std::string operation, StoredArgument argument = {}, std::string type = {}) {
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
    // Runs the content calls; stops when one of them destroys the event (scope.ownerDestroyed()). The
    // event's argument (none when writeArgument is null) becomes JSON only when a call receives it.
    void invokeCalls(const void* argument, StoredArgument::Writer writeArgument,
                     const InvocationTracker::Scope& scope) const;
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
        if constexpr (sizeof...(Args) == 0)
            invokeCalls(nullptr, nullptr, scope);
        else
            invokeCalls(static_cast<const void*>(&args)...,
                        &StoredArgument::writePlain<std::remove_cvref_t<Args>>..., scope);
        if (scope.ownerDestroyed()) return;
        listeners_.invoke(args...);
    }
    void operator()(Args... args) { invoke(args...); }

  private:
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
