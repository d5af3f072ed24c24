#include "engine/scene/object.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene_internal.h"
#include "engine/scene/type_info.h"

namespace engine {

struct ObjectRegistry {
    std::vector<Object::Slot> slots = std::vector<Object::Slot>(1);  // slot 0 is never used
    std::vector<uint32_t> free;
    size_t live = 0;

    ObjectRegistry() { publish(); }
    ~ObjectRegistry() {
        Object::slots_ = nullptr;
        Object::slotCount_ = 0;
    }
    void publish() const {
        Object::slots_ = slots.data();
        Object::slotCount_ = slots.size();
    }
};

namespace {

ObjectRegistry& registry() {
    // Never destroyed: objects held by other statics (shared meshes, default materials) leave it at exit,
    // in whatever order those statics go.
    static ObjectRegistry& r = *new ObjectRegistry;
    return r;
}

// Log lines name their context object.
const bool gNamerInstalled = [] {
    Log::setContextNamer([](const Object* o) { return o->name(); });
    return true;
}();

}  // namespace

Object::Object() {
    auto& r = registry();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = uint32_t(r.slots.size());
        r.slots.emplace_back();
        r.publish();
    }
    r.slots[index].object = this;
    id_ = ObjectId{index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    ObjectLifetime::release(*this);
}

const TypeInfo& Object::staticType() {
    return TypeRegistry::build<Object>();
}
const TypeInfo& Object::type() const {
    return staticType();
}

size_t Object::liveCount() {
    return registry().live;
}

void ObjectLifetime::release(Object& o) {
    if (!o.id_) return;
    auto& r = registry();
    Object::Slot& s = r.slots[o.id_.index];
    if (s.generation == o.id_.generation && s.object == &o) {
        s.object = nullptr;
        // Generation 0 is skipped so a default id never matches.
        if (++s.generation == 0) s.generation = 1;
        r.free.push_back(o.id_.index);
        --r.live;
    }
    o.id_ = ObjectId{};
}

void ObjectLifetime::markDestroyRequested(Object& o) {
    o.destroyRequested_ = true;
}

}  // namespace engine
