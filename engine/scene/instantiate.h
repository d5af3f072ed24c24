// Cloning object trees through the field tables: fields copied, references inside the template remapped
// to the copy, references outside kept, run-time state at its defaults. The copy is named
// template name + "(Clone)"; an inactive template gives an inactive copy; its hooks run by the usual rules
// (awake and onEnable inside the call when the copy is active).
//
// Only the root is renamed. Fields are copied base class first, in each class's declaration order.
// The copy of an object with a parent is placed under `parent` (its local pose kept, unless
// worldPositionStays), without a parent at the root of the active scene. Components whose class has no
// PP_TYPE or no default constructor cannot be cloned: they are left out with a logged error.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"

namespace engine {

GameObject* instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
namespace detail {
Component* instantiateComponent(const Component& component, Transform* parent);
}
// Clones the object tree of a component and returns the copy's component of the same place
// (nullptr when it could not be cloned or its hooks destroyed it).
template <class T>
T* instantiate(const T& component, Transform* parent = nullptr) {
    return dynamic_cast<T*>(detail::instantiateComponent(component, parent));
}

// Copies every field of `from` into `to` (same type) through its field table.
void copyFields(const Object& from, Object& to, const CloneContext& ctx = {});

}  // namespace engine
