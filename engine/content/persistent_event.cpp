/*
 * Runs, reads, writes and clones the list of calls that content attaches to an event. Loading
 * resolves each target and checks its type and operation, but the call stores only a handle and
 * names, so invokeCalls looks all of them up again each time the event fires. Stored arguments are
 * shared, immutable JSON, and an event's own argument is converted to the same form, so operations
 * receive both alike. A bad entry is reported and skipped in loading as in running, and the others
 * go on.
 */
#include "engine/content/persistent_event.h"

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

// The object whose operation a call runs: the target component, or the target object's first live
// component of the call's type (the object itself when no type is named).
Object* receiverOf(Object* target, const TypeInfo* type) {
    // A target that is a component is returned as it is, whatever type is named; only a scene
    // object is searched.
    auto* object = dynamic_cast<GameObject*>(target);
    if (!object) return target;
    if (!type) return object;
    for (auto& c : object->components())
        if (alive(c.get()) && c->type().isA(*type)) return c.get();
    return nullptr;
}

}  // namespace

StoredArgument StoredArgument::fromJson(const nlohmann::json& value) {
    StoredArgument stored;
    // A null value stores nothing, so "argument": null acts like a missing key and the call
    // receives the event's own argument.
    if (!value.is_null()) stored.value_ = std::make_shared<const nlohmann::json>(value);
    return stored;
}

StoredArgument StoredArgument::of(const void* value, Writer write) {
    nlohmann::json out;
    write(value, out);
    return fromJson(out);
}

const nlohmann::json& StoredArgument::json() const {
    return *value_;
}

bool operator==(const StoredArgument& a, const StoredArgument& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    // Copies of a call share one pointer, so comparing them usually ends before the JSON itself is
    // compared.
    return a.value_ == b.value_ || *a.value_ == *b.value_;
}

const WriteContext& StoredArgument::plainContext() {
    // Each object reference is written as null in this context, so content calls never see objects
    // in an argument.
    static const WriteContext plain{[](const Object*) { return nlohmann::json(); }};
    return plain;
}

void PersistentEventBase::invokeCalls(const void* eventValue, StoredArgument::Writer writeArgument,
                                      const InvocationTracker::Scope& scope) const {
    // The event's own argument as content JSON, made when the first call that receives it runs.
    nlohmann::json eventArgument;
    bool eventArgumentMade = false;
    // ownerDestroyed() must be tested before calls.size(): once a call has destroyed the event,
    // the list is gone too. Size is read anew each round, so calls appended by a running call are
    // run as well.
    for (size_t i = 0; !scope.ownerDestroyed() && i < calls.size(); ++i) {
        const PersistentCall call = calls[i];  // a call may change the list
        Object* target = call.target.get();
        if (!target) continue;  // destroyed since: reads as none
        const TypeInfo* type = nullptr;
        if (!call.type.empty() && !(type = TypeRegistry::instance().find(call.type))) {
            Log::error("Event call to \"" + call.operation + "\": no type \"" + call.type + "\"", target);
            continue;
        }
        Object* receiver = receiverOf(target, type);
        if (!receiver) {
            Log::error("Event call to \"" + call.operation + "\": the object has no " + call.type, target);
            continue;
        }
        const OperationInfo* op = receiver->type().findOperation(call.operation);
        if (!op) {
            Log::error(
                "Event call: " + receiver->type().name() + " has no operation \"" + call.operation + "\"",
                receiver);
            continue;
        }
        // The flag, not a null test, marks the conversion as done, since an event without an
        // argument leaves the JSON null. Later calls reuse the same value.
        if (call.argument.isNull() && !eventArgumentMade) {
            if (writeArgument) writeArgument(eventValue, eventArgument);
            eventArgumentMade = true;
        }
        // Refers to a local value or to the local copy of the call, so it outlives an operation
        // that edits the list or destroys the event.
        const OperationArg& argument = call.argument.isNull() ? eventArgument : call.argument.json();
        guardedCall(receiver, [&] { op->call(receiver, argument); });
    }
}

void PersistentEventBase::readCalls(std::vector<PersistentCall>& calls, const nlohmann::json& in,
                                    ReadContext& c) {
    // Anything but a list is refused before the clear, so the calls already there are kept.
    if (!in.is_array()) {
        c.fail("a list of event calls");
        return;
    }
    calls.clear();
    // c.path is moved along to give each report its place, and put back at the end for the caller.
    const std::string base = c.path;
    for (size_t k = 0; k < in.size(); ++k) {
        const std::string at = base + "/" + std::to_string(k);
        c.path = at;
        const nlohmann::json& e = in[k];
        if (!e.is_object()) {
            c.fail("an event call {\"target\": <reference>, \"operation\": \"<name>\"}");
            continue;
        }
        // Set by problems that make the call unusable. An unknown key is reported without setting
        // it, so that call is still kept.
        bool bad = false;
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (it.key() != "target" && it.key() != "type" && it.key() != "operation" &&
                it.key() != "argument") {
                c.path = at + "/" + it.key();
                c.fail("one of the keys target, type, operation, argument (unknown key \"" + it.key() +
                       "\")");
            }
        }
        PersistentCall call;
        const TypeInfo* type = nullptr;
        auto typeIt = e.find("type");
        if (typeIt != e.end()) {
            c.path = at + "/type";
            if (!typeIt->is_string()) {
                c.fail("the name of a component type");
                bad = true;
            } else if (!(type = TypeRegistry::instance().find(typeIt->get<std::string>()))) {
                c.fail("a registered type (no type \"" + typeIt->get<std::string>() + "\")");
                bad = true;
            } else {
                call.type = type->name();
            }
        }
        auto opIt = e.find("operation");
        c.path = at + "/operation";
        if (opIt == e.end() || !opIt->is_string()) {
            // A missing key is reported at the entry, such as base/2; a key with a wrong value at
            // base/2/operation.
            c.path = opIt == e.end() ? at : c.path;
            c.fail("\"operation\": the name of an operation");
            bad = true;
        } else {
            call.operation = opIt->get<std::string>();
        }
        auto targetIt = e.find("target");
        c.path = at + "/target";
        Object* target = nullptr;
        if (targetIt == e.end() || targetIt->is_null()) {
            c.path = targetIt == e.end() ? at : c.path;
            c.fail("\"target\": a reference to the object or component to call");
            bad = true;
        } else if (c.resolve) {
            target = c.resolve(*targetIt, c);  // reports its own problems
            if (!target) bad = true;
        } else {
            c.fail("a call without references (none can be read here)");
            bad = true;
        }
        // Skipping only here lets one load report several problems of the same entry. Past this
        // line target is not null, which the next statement relies on.
        if (bad) continue;
        // The type whose operation runs: the named component type, or the target's own type.
        const TypeInfo* receiverType = &target->type();
        if (type) {
            c.path = at + "/type";
            // For a scene object the named type decides where the operation is looked up; whether
            // the object has such a component is found out only when the call runs. For a
            // component the type must be its own or a base, and the lookup stays on its own type.
            if (dynamic_cast<GameObject*>(target)) {
                receiverType = type;
            } else if (!target->type().isA(*type)) {
                c.fail("the target's type or one of its bases (the target is a " + target->type().name() +
                       ")");
                continue;
            }
        }
        if (!receiverType->findOperation(call.operation)) {
            c.path = at + "/operation";
            c.fail("an operation of " + receiverType->name() + " (no operation \"" + call.operation + "\")");
            continue;
        }
        call.target = Handle<Object>(target);
        if (auto argIt = e.find("argument"); argIt != e.end())
            call.argument = StoredArgument::fromJson(*argIt);
        calls.push_back(std::move(call));
    }
    c.path = base;
}

void PersistentEventBase::writeCalls(const std::vector<PersistentCall>& calls, nlohmann::json& out,
                                     const WriteContext& c) {
    out = nlohmann::json::array();
    for (auto& call : calls) {
        nlohmann::json e = nlohmann::json::object();
        const Object* target = call.target.get();
        // A call whose target is gone is still written, with a null target, so the list keeps its
        // length and order.
        e["target"] = target && c.reference ? c.reference(target) : nlohmann::json();
        if (!call.type.empty()) e["type"] = call.type;
        e["operation"] = call.operation;
        if (!call.argument.isNull()) e["argument"] = call.argument.json();
        out.push_back(std::move(e));
    }
}

void PersistentEventBase::copyCalls(std::vector<PersistentCall>& to, const std::vector<PersistentCall>& from,
                                    const CloneContext& c) {
    to = from;
    // Without a remap function, copied calls keep pointing at the original targets. Handles whose
    // object is gone are copied unchanged.
    for (auto& call : to)
        if (Object* t = call.target.get()) call.target = Handle<Object>(c.remap ? c.remap(t) : t);
}

}  // namespace engine
