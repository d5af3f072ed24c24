// Base of everything a handle can point to: scene objects, components and data assets.
// Every live Object owns a slot in one registry; a slot's generation changes when the object dies,
// so weak handles (handle.h) detect destruction instead of dereferencing freed memory.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

class TypeInfo;

struct ObjectId {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
    explicit operator bool() const { return index != 0; }
};

// Raised when game code uses a handle whose target is gone (or was never set).
// The engine catches it at every hook boundary and logs it with the object's name.
class MissingReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Object {
  public:
    // Root of the run-time type chain (see type_info.h).
    using Super = void;
    using TypeClass = Object;
    static constexpr const char* staticTypeName() { return "Object"; }
    static const TypeInfo& staticType();

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    virtual const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }

    // Set as soon as destroy() is called; the object stays reachable until the deferred destruction.
    bool isDestroyRequested() const { return destroyRequested_; }

    // The registered run-time type (field table, name, operations). Overridden by PP_TYPE.
    virtual const TypeInfo& type() const;
    // Called after fields were written through the field table (cloning, content loading), so that
    // cached state derived from them can be refreshed.
    virtual void onFieldsChanged() {}

    // Resolves an id to its live object, or nullptr once it has been destroyed. Inline, as every handle
    // asks it on every access: a bounds test and a generation test on the slot table.
    static Object* resolve(ObjectId id) {
        if (id.index == 0 || id.index >= slotCount_) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static bool isAlive(ObjectId id) { return resolve(id) != nullptr; }
    // Number of live objects (for tests and leak checks).
    static size_t liveCount();
    // The registry is used from the main thread only.

  protected:
    std::string name_;

  private:
    friend class ObjectLifetime;
    friend struct ObjectRegistry;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // The registry's slot table (object.cpp), published here for resolve() whenever it moves.
    static inline const Slot* slots_ = nullptr;
    static inline size_t slotCount_ = 0;

    ObjectId id_;
    bool destroyRequested_ = false;
};

// True when the pointer is non-null and its object has not been destroyed.
inline bool alive(const Object* o) {
    return o != nullptr && Object::isAlive(o->id());
}

}  // namespace engine
