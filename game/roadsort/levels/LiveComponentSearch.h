// Searches below a level that pass over objects awaiting destruction, whole subtrees at a time. A rebuild
// destroys the previous boards first, and their objects stay in the hierarchy until the frame ends: the
// plain lookups would walk (and find) all of them again.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace RoadSort {

namespace detail {

// Pre-order over `object` and its descendants, inactive ones included; stops when fn returns false.
template <class F>
bool visitLive(const engine::GameObject& object, F& fn) {
    if (object.isDestroyRequested()) return true;
    if (!fn(object)) return false;
    for (const engine::Transform* child : object.transform().children())
        if (!visitLive(child->gameObject(), fn)) return false;
    return true;
}

}  // namespace detail

// The first T on `root` or below it, in hierarchy order, on an object not awaiting destruction.
template <class T>
T* findLiveComponentInChildren(const engine::GameObject& root) {
    T* found = nullptr;
    auto test = [&found](const engine::GameObject& object) {
        found = object.getComponent<T>();
        return found == nullptr;
    };
    detail::visitLive(root, test);
    return found;
}

// Every T on `root` and below it, in hierarchy and component order, on objects not awaiting destruction.
template <class T>
std::vector<T*> findLiveComponentsInChildren(const engine::GameObject& root) {
    std::vector<T*> found;
    auto collect = [&found](const engine::GameObject& object) {
        // A predicate that never matches visits every live T without a list per object.
        object.findComponent<T>([&found](T& component) {
            found.push_back(&component);
            return false;
        });
        return true;
    };
    detail::visitLive(root, collect);
    return found;
}

}  // namespace RoadSort
