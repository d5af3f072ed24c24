// The listeners of a touch plane: called in the order added, each call guarded (a listener's exception is
// logged with the plane and the listeners after it are still called). Like engine::Event, listeners added
// during a call wait for the next one, removed ones are not called, a listener bound to an owner object
// is dropped once the owner is destroyed, and a call stops when a listener destroys the list's holder.
// Unlike engine::Event it walks its list in place instead of a copy: a plane hears every touch event.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

template <class... Args>
class GuardedListenerList {
  public:
    using Listener = std::function<void(Args...)>;

    // The connection removes the listener; `owner`, when given, ends it when that object is destroyed.
    engine::Connection add(Listener listener, const engine::Object* owner = nullptr) {
        auto alive = std::make_shared<bool>(true);
        slots_.push_back(Slot{std::make_unique<Listener>(std::move(listener)), alive,
                              owner ? owner->id() : engine::ObjectId{}, owner != nullptr});
        return engine::Connection(alive);
    }

    // Calls every listener; `context` names the holder in the log of a failing listener.
    void invoke(const engine::Object* context, Args... args) {
        engine::InvocationTracker::Scope scope(invocations_);
        const size_t count = slots_.size();
        bool stale = false;
        for (size_t i = 0; i < count; ++i) {
            if (scope.ownerDestroyed()) return;
            const Slot& slot = slots_[i];
            if (!*slot.alive || (slot.hasOwner && !engine::Object::isAlive(slot.owner))) {
                stale = true;
                continue;
            }
            // The listener itself stays put while the list grows: slots hold it by pointer.
            Listener* listener = slot.listener.get();
            try {
                (*listener)(args...);
            } catch (const std::exception& e) {
                engine::Log::exception(e, scope.ownerDestroyed() ? nullptr : context);
            }
        }
        if (stale && !scope.ownerDestroyed() && scope.outermost()) prune();
    }

  private:
    struct Slot {
        std::unique_ptr<Listener> listener;
        std::shared_ptr<bool> alive;  // cleared by the connection
        engine::ObjectId owner;
        bool hasOwner = false;
    };

    void prune() {
        std::erase_if(slots_, [](const Slot& s) {
            return !*s.alive || (s.hasOwner && !engine::Object::isAlive(s.owner));
        });
    }

    std::vector<Slot> slots_;
    engine::InvocationTracker invocations_;
};
