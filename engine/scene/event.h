// Events and multicast delegates: an ordered list of listeners invoked in order with the same argument.
// Safe against listeners added or removed during the call (added ones wait for the next invoke, removed
// ones are not called). A listener bound to a target object is skipped, and dropped, once the target is
// destroyed, so connections disconnect with their owner. A listener's exception propagates to the invoker.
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
    void disconnect() {
        if (auto s = alive_.lock()) *s = false;
        alive_.reset();
    }
    bool connected() const {
        auto s = alive_.lock();
        return s && *s;
    }

  private:
    template <class...>
    friend class Event;
    explicit Connection(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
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

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // `owner`, when given, ends the connection when that object is destroyed.
    Connection connect(Listener fn, const Object* owner = nullptr) {
        auto flag = std::make_shared<bool>(true);
        entries_.push_back(Entry{std::move(fn), owner ? owner->id() : ObjectId{}, owner != nullptr, flag});
        return Connection(flag);
    }
    Connection operator+=(Listener fn) { return connect(std::move(fn)); }

    void invoke(Args... args) {
        // Walk a snapshot: listeners added meanwhile wait for the next invoke.
        const size_t count = entries_.size();
        std::vector<Entry> snapshot(entries_.begin(), entries_.begin() + count);
        ++depth_;
        struct DepthGuard {
            Event* e;
            ~DepthGuard() {
                if (--e->depth_ == 0) e->prune();
            }
        } guard{this};
        for (auto& e : snapshot) {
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
        if (depth_ == 0) entries_.clear();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : entries_)
            if (*e.alive && (!e.hasOwner || Object::isAlive(e.owner))) ++n;
        return n;
    }
    bool empty() const { return listenerCount() == 0; }

  private:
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
    int depth_ = 0;
};

// Multicast delegates follow the same rules.
template <class... Args>
using Delegate = Event<Args...>;

}  // namespace engine
