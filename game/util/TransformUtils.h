// Searches of the scene hierarchy shared by every component of the game. Their visiting order, depth rules
// and activity filters are relied upon by callers (which component is "the first", which objects count),
// so they are exact:
//  - pre-order: an object before its children, children in index order, each subtree whole before the
//    next child; an object's components in component order;
//  - a depth-limited search tests the object, then stops when its depth is 0 or less, else searches each
//    child with the depth lowered by one (find<T>(t) reaches t and five levels below it);
//  - "active" (isActive) is: the object is active in the hierarchy and, for a component written in game
//    code, enabled. Engine components (renderers, colliders, ...) are never tested for their own switch;
//  - only an object's first T is considered by the first-match searches;
//  - a missing transform, or one whose object is being destroyed, gives none. The collecting searches
//    append to the caller's list without clearing it and expect a transform that is not none.
// Results are raw pointers for use within the call; keep Handles across frames.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

class TransformUtils {
  public:
    // The first T on `transform` or below it to `childrenDepth` levels that passes isActive (any first T
    // with includeInactive).
    template <class T>
    static T* find(engine::Transform* transform, int childrenDepth = 5, bool includeInactive = false);
    // A bool second argument would silently read as a depth.
    template <class T>
    static T* find(engine::Transform* transform, bool) = delete;
    // The first T of the first object whose name equals `name` exactly; no activity filter.
    template <class T>
    static T* find(engine::Transform* transform, std::string_view name, int childrenDepth);
    // The same with the object's name, lowered, containing `name` (which is not lowered).
    template <class T>
    static T* findByContains(engine::Transform* transform, std::string_view name, int childrenDepth);

    // Every T (component order, pre-order) that passes isActive, or every T with includeInactive.
    template <class T>
    static void findAll(engine::Transform* transform, std::vector<T*>& outList, bool includeInactive = false);
    template <class T>
    static void findAll(engine::Transform* transform, std::vector<T*>& outList, int depth,
                        bool includeInactive = false);
    // Every T of the objects that are active of their own (ancestors not consulted).
    template <class T>
    static void findAllSelfActive(engine::Transform* transform, std::vector<T*>& outList, int depth);
    // The first T of every object named `name`. Stops only at a depth of exactly 0: -1 is the whole subtree.
    template <class T>
    static void findAllByName(engine::Transform* transform, std::vector<T*>& outList, std::string_view name,
                              int depth = -1);
    template <class T>
    static void findAllByTag(engine::Transform* transform, std::vector<T*>& outList, std::string_view tag,
                             int depth = -1);
    // Every T (usually an interface type) of the whole subtree, no activity filter.
    template <class T>
    static std::vector<T*> findInterfaces(engine::Transform* transform);
    // The nearest first T on the object (only when includeSelf) or an ancestor.
    template <class T>
    static T* findParent(engine::Transform* transform, bool includeSelf);
    template <class T>
    static bool hasComponent(engine::Transform* transform);
    // Every leaf of the subtree; `transform` itself when it has no children.
    static void findLeafChildren(engine::Transform* transform, std::vector<engine::Transform*>& outList);

    // Over the roots of the active scene in root order. With an empty name each root is searched with
    // depth - 1 (so depth 1 tests the roots alone); with a name, by name with `depth` (one level deeper,
    // includeInactive not consulted).
    template <class T>
    static T* findInScene(int depth, bool includeInactive = false, std::string_view name = "");
    template <class T>
    static void findAllInScene(std::vector<T*>& outList, int depth);
    static engine::Scene& getGameScene();

    static bool isActive(const engine::Component& component);
    // The same for a T that may be an interface type: a T that is not a component is never active.
    template <class T>
    static bool isActiveAs(const T& found) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return isActive(found);
        } else {
            const auto* component = dynamic_cast<const engine::Component*>(&found);
            return component && isActive(*component);
        }
    }
    // True when possibleParent is a strict ancestor of transform.
    static bool isParent(const engine::Transform* transform, const engine::Transform* possibleParent);
    static void setLayerRecursively(engine::Transform* t, int layer);
    // An axis-aligned box centred on the object's world position, its extents the absolute components of
    // its world rotation applied to half its world scale.
    static engine::Bounds getBoundsFromTransform(const engine::Transform& t);
    // The main camera sees the world point inside its viewport (both viewport coordinates in 0 .. 1,
    // edges included); false without a main camera.
    static bool isOnScreen(engine::Vector3 point);

    // The axis-aligned box centred on the transform's world position whose size is its world scale.
    static engine::Bounds getBounds(const engine::Transform& transform);
    // The union of the world bounds of every mesh renderer (respectively every renderer) on the transform
    // and below it, active or not; a zero box at the origin when there is none.
    static engine::Bounds getBoundsFromMeshRenderers(const engine::Transform& transform);
    static engine::Bounds getBoundsFromRenderers(const engine::Transform& transform);

  private:
    static bool present(const engine::Transform* t) { return t && !t->gameObject().isDestroyed(); }
    static std::string lowered(std::string_view text);
    template <class T, class Test>
    static T* findFirst(engine::Transform* transform, int depth, const Test& test);
};

template <class T, class Test>
T* TransformUtils::findFirst(engine::Transform* transform, int depth, const Test& test) {
    if (!present(transform)) return nullptr;
    if (T* found = transform->gameObject().getComponent<T>(); found && test(transform->gameObject(), *found))
        return found;
    if (depth <= 0) return nullptr;
    for (engine::Transform* child : transform->children())
        if (T* found = findFirst<T>(child, depth - 1, test)) return found;
    return nullptr;
}

template <class T>
T* TransformUtils::find(engine::Transform* transform, int childrenDepth, bool includeInactive) {
    return findFirst<T>(transform, childrenDepth, [includeInactive](const engine::GameObject&, const T& c) {
        return includeInactive || isActiveAs(c);
    });
}

template <class T>
T* TransformUtils::find(engine::Transform* transform, std::string_view name, int childrenDepth) {
    return findFirst<T>(transform, childrenDepth,
                        [name](const engine::GameObject& o, const T&) { return o.name() == name; });
}

template <class T>
T* TransformUtils::findByContains(engine::Transform* transform, std::string_view name, int childrenDepth) {
    return findFirst<T>(transform, childrenDepth, [name](const engine::GameObject& o, const T&) {
        return lowered(o.name()).find(name) != std::string::npos;
    });
}

template <class T>
void TransformUtils::findAll(engine::Transform* transform, std::vector<T*>& outList, bool includeInactive) {
    findAll<T>(transform, outList, 5, includeInactive);
}

template <class T>
void TransformUtils::findAll(engine::Transform* transform, std::vector<T*>& outList, int depth,
                             bool includeInactive) {
    for (T* c : transform->gameObject().getComponents<T>())
        if (includeInactive || isActiveAs(*c)) outList.push_back(c);
    if (depth <= 0) return;
    for (engine::Transform* child : transform->children())
        findAll<T>(child, outList, depth - 1, includeInactive);
}

template <class T>
void TransformUtils::findAllSelfActive(engine::Transform* transform, std::vector<T*>& outList, int depth) {
    if (transform->gameObject().activeSelf())
        for (T* c : transform->gameObject().getComponents<T>())
            outList.push_back(c);
    if (depth <= 0) return;
    for (engine::Transform* child : transform->children())
        findAllSelfActive<T>(child, outList, depth - 1);
}

template <class T>
void TransformUtils::findAllByName(engine::Transform* transform, std::vector<T*>& outList,
                                   std::string_view name, int depth) {
    if (transform->gameObject().name() == name)
        if (T* c = transform->gameObject().getComponent<T>()) outList.push_back(c);
    if (depth == 0) return;
    for (engine::Transform* child : transform->children())
        findAllByName<T>(child, outList, name, depth - 1);
}

template <class T>
void TransformUtils::findAllByTag(engine::Transform* transform, std::vector<T*>& outList,
                                  std::string_view tag, int depth) {
    if (transform->gameObject().compareTag(tag))
        if (T* c = transform->gameObject().getComponent<T>()) outList.push_back(c);
    if (depth == 0) return;
    for (engine::Transform* child : transform->children())
        findAllByTag<T>(child, outList, tag, depth - 1);
}

template <class T>
std::vector<T*> TransformUtils::findInterfaces(engine::Transform* transform) {
    std::vector<T*> out;
    transform->gameObject().visitUntil([&out](engine::GameObject& o) {
        for (T* c : o.getComponents<T>())
            out.push_back(c);
        return true;
    });
    return out;
}

template <class T>
T* TransformUtils::findParent(engine::Transform* transform, bool includeSelf) {
    if (!present(transform)) return nullptr;
    for (engine::Transform* t = includeSelf ? transform : transform->parent(); t; t = t->parent())
        if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

template <class T>
bool TransformUtils::hasComponent(engine::Transform* transform) {
    return present(transform) && transform->gameObject().getComponent<T>() != nullptr;
}

template <class T>
T* TransformUtils::findInScene(int depth, bool includeInactive, std::string_view name) {
    for (engine::GameObject* root : getGameScene().rootObjects()) {
        T* found = name.empty() ? find<T>(&root->transform(), depth - 1, includeInactive)
                                : find<T>(&root->transform(), name, depth);
        if (found) return found;
    }
    return nullptr;
}

template <class T>
void TransformUtils::findAllInScene(std::vector<T*>& outList, int depth) {
    for (engine::GameObject* root : getGameScene().rootObjects())
        findAll<T>(&root->transform(), outList, depth - 1, false);
}
