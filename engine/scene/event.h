// Events and multicast delegates: an ordered list of listeners invoked in order with the same argument.
// Safe against listeners added or removed during the call (added ones wait for the next invoke, removed
// ones are not called). A listener bound to a target object is skipped, and dropped, once the target is
// destroyed, so connections disconnect with their owner. A listener's exception propagates to the invoker.
//
// An event may be destroyed by one of its own listeners (most often: the listener destroys, at once, the
// object holding the event). The event's listeners go with it, as if it had been cleared: the listeners
// after that one in the running call are skipped, the call returns without reading the event again, and
// so does every invoke of that event further up the stack.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Connection {
  public:
    Connection() = default;
    // A connection to a listener kept by another list: disconnecting clears `alive`, which that list
    // reads before each call.
    explicit Connection(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
    void disconnect() {
        if (auto s = alive_.lock()) *s = false;
        alive_.reset();
    }
    bool connected() const {
        auto s = alive_.lock();
        return s && *s;
    }

  private:
    std::weak_ptr<bool> alive_;
};

// Disconnects when it goes out of scope.
class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::move(o.c_)) { o.c_ = Connection(); }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.disconnect();
            c_ = std::move(o.c_);
            o.c_ = Connection();
        }
        return *this;
    }
    ~ScopedConnection() { c_.disconnect(); }
    void disconnect() { c_.disconnect(); }

  private:
    Connection c_;
};

// Tells the invocations running on an object whether the object was destroyed under them, so they stop
// before touching it again. The object holds one tracker; each invocation holds a Scope on the stack.
// A copied tracker starts with no invocation running.
class InvocationTracker {
  public:
    class Scope {
      public:
        explicit Scope(InvocationTracker& tracker) : tracker_(&tracker), outer_(tracker.innermost_) {
            tracker.innermost_ = this;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            if (!ownerDestroyed_) tracker_->innermost_ = outer_;
        }
        // True once the object holding the tracker is gone: read nothing of it any more.
        bool ownerDestroyed() const { return ownerDestroyed_; }
        bool outermost() const { return outer_ == nullptr; }

      private:
        friend class InvocationTracker;
        InvocationTracker* tracker_;
        Scope* outer_;
        bool ownerDestroyed_ = false;
    };

    InvocationTracker() = default;
    InvocationTracker(const InvocationTracker&) noexcept {}
    InvocationTracker& operator=(const InvocationTracker&) noexcept { return *this; }
    ~InvocationTracker() {
        for (Scope* s = innermost_; s; s = s->outer_)
            s->ownerDestroyed_ = true;
    }
    bool running() const { return innermost_ != nullptr; }

  private:
    Scope* innermost_ = nullptr;
};

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // `owner`, when given, ends the connection when that object is destroyed.
    Connection connect(Listener fn, const Object* owner = nullptr) {
        // Ended connections leave the list when it is invoked; disconnected ones also here, once the list
        // has doubled since the last look, so an event that is seldom invoked does not grow with every
        // listener that ever connected and disconnected. (A listener whose owner is gone stays until the
        // next invoke, as what it holds may be waited for until then.)
        if (entries_.size() >= pruneAt_) {
            entries_.erase(
                std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !*e.alive; }),
                entries_.end());
            pruneAt_ = std::max<size_t>(kFirstPrune, entries_.size() * 2);
        }
        auto flag = std::make_shared<bool>(true);
        entries_.push_back(Entry{std::move(fn), owner ? owner->id() : ObjectId{}, owner != nullptr, flag});
        return Connection(flag);
    }
    Connection operator+=(Listener fn) { return connect(std::move(fn)); }

    void invoke(Args... args) {
        if (entries_.empty()) return;
        // Walk a snapshot: listeners added meanwhile wait for the next invoke.
        std::vector<Entry> snapshot(entries_);
        InvocationTracker::Scope scope(invocations_);
        struct PruneOnExit {
            Event* e;
            const InvocationTracker::Scope& scope;
            ~PruneOnExit() {
                if (!scope.ownerDestroyed() && scope.outermost()) e->prune();
            }
        } prune{this, scope};
        for (auto& e : snapshot) {
            if (scope.ownerDestroyed()) return;
            if (!*e.alive) continue;
            if (e.hasOwner && !Object::isAlive(e.owner)) {
                *e.alive = false;
                continue;
            }
            e.fn(args...);
        }
    }
    void operator()(Args... args) { invoke(args...); }

    void clear() {
        for (auto& e : entries_)
            *e.alive = false;
        if (!invocations_.running()) entries_.clear();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : entries_)
            if (*e.alive && (!e.hasOwner || Object::isAlive(e.owner))) ++n;
        return n;
    }
    bool empty() const { return listenerCount() == 0; }

  private:
    static constexpr size_t kFirstPrune = 8;
    struct Entry {
        Listener fn;
        ObjectId owner;
        bool hasOwner = false;
        std::shared_ptr<bool> alive;
    };
    void prune() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) {
                                          return !*e.alive || (e.hasOwner && !Object::isAlive(e.owner));
                                      }),
                       entries_.end());
    }
    std::vector<Entry> entries_;
    size_t pruneAt_ = kFirstPrune;
    InvocationTracker invocations_;
};

// Multicast delegates follow the same rules.
template <class... Args>
using Delegate = Event<Args...>;

}  // namespace engine
