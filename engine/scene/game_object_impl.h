// Template bodies of the lookups declared in game_object.h and component.h. Included by game_object.h.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

// The visitor returns false on the first match, which ends the walk, so a later object cannot
// overwrite found. It only reads components, which keeps to visitUntil's rule that the hierarchy
// must not change during the walk.
template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    visitUntil(
        [&](GameObject& g) {
            found = g.getComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

// Reads components_ directly instead of calling getComponents, so no temporary list is built per
// object. Within one object the results keep its component order.
template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    visitUntil(
        [&](GameObject& g) {
            for (auto& c : g.components_)
                if (auto* t = GameObject::componentAs<T>(c.get()); t && !c->destroyed_) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

// An inactive object is passed over but the climb goes on: for an inactive child under an active
// parent, the child's components are ignored and the parent's can still be returned.
template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g; g = g->parentObject())
        if (includeInactive || g->activeInHierarchy())
            if (T* t = g->getComponent<T>()) return t;
    return nullptr;
}

// Results run from the nearest object outwards, and in component order within each object.
template <class T>
std::vector<T*> GameObject::getComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* g = this; g; g = g->parentObject())
        if (includeInactive || g->activeInHierarchy())
            for (auto& c : g->components_)
                if (auto* t = GameObject::componentAs<T>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
}

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::visitSceneObjects(
        [&](GameObject& g) {
            for (T* t : g.getComponents<T>())
                out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

// A non-null result ends the walk at once; if the walk runs out, found is still null from the last
// object visited.
template <class T>
T* findObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::visitSceneObjects(
        [&](GameObject& g) {
            found = g.getComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

// This lookup and the ones below start at the component's own object, so the component itself can
// be among the results when it matches T. gameObject_ is dereferenced without a test, so it must
// be set before the call.
template <class T>
T* Component::getComponent() const {
    return gameObject_->template getComponent<T>();
}
template <class T>
std::vector<T*> Component::getComponents() const {
    return gameObject_->template getComponents<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->template getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_->template getComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent(bool includeInactive) const {
    return gameObject_->template getComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInParent(bool includeInactive) const {
    return gameObject_->template getComponentsInParent<T>(includeInactive);
}

}  // namespace engine
