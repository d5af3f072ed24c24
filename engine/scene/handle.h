// Weak, generation-checked references between objects and components.
// A Handle reads as none once its target is destroyed; using a none handle through -> or * raises
// MissingReferenceError, which the engine catches at the hook boundary. get() never throws.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? target->id() : ObjectId{}), ptr_(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    // The target, or nullptr when none or destroyed.
    T* get() const { return (id_ && Object::resolve(id_)) ? ptr_ : nullptr; }
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }
    explicit operator bool() const { return get() != nullptr; }

    T& require() const {
        T* p = get();
        if (!p)
            throw MissingReferenceError("The object of this reference has been destroyed or was never set");
        return *p;
    }

    ObjectId id() const { return id_; }
    void reset() { *this = Handle(); }

    // Dynamic cast to another type in the hierarchy (none when the target is not a U).
    template <class U>
    Handle<U> as() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

  private:
    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& h) const noexcept {
        return std::hash<uint64_t>()((uint64_t(h.id().index) << 32) | h.id().generation);
    }
};
