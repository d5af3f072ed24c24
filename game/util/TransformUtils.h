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

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/util/IntVec2.h"

namespace engine {
class RectTransform;
}

class TransformUtils {
  public:
    enum class RectTransformAnchorHorizontal : int32_t { Left = 0, Center = 1, Right = 2, Stretch = 3 };
    enum class RectTransformAnchorVertical : int32_t { Top = 0, Middle = 1, Bottom = 2, Stretch = 3 };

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
    // The viewport point lies outside 0..1 on x or y; depth is not tested, so a point behind the camera
    // may count as on screen. False without a main camera.
    static bool isOffScreen(engine::Vector3 point);

    // ---- boxes (world space) ----
    // Centre at the world position, size the lossy scale.
    static engine::Bounds getBounds(engine::Transform* transform);
    // Flat boxes in the x-y plane (z 0, extent z 0) around the world positions / the points.
    static engine::Bounds getBounds(const std::vector<engine::Transform*>& transforms);
    static engine::Bounds getBounds(const std::vector<engine::Vector2>& points);
    // A box at the transform's position grown by every renderer on it and its active descendants.
    static engine::Bounds getMaxBounds(engine::Transform* transform);
    // The boxes of the renderers found 5 levels down (active objects); none when there are none.
    static std::optional<engine::Bounds> getBoundsFromRenderers(engine::Transform* transform);
    static std::optional<engine::Bounds> getBoundsFromMeshRenderers(engine::Transform* transform);
    // The boxes grown into one; a leading box of size 0 is dropped when the next arrives. An empty list
    // logs an error and gives none.
    static std::optional<engine::Bounds> encapsulateBounds(const std::vector<engine::Bounds>& boundsList);
    static void addMargin(engine::Bounds& bounds, float margin);
    static void addMargin(engine::Bounds& bounds, float left, float right, float down, float up);
    // Extents are |rotation * half lossy scale| per axis: a cheap box, not the exact one of the cuboid.
    static engine::Bounds getBoundsFromTransform(engine::Transform* targetTransform);
    // The 8 corners, x slowest and z fastest.
    static std::vector<engine::Vector3> getBoundsCorners(const engine::Bounds& bounds);
    static engine::Vector3 randomPointInBounds(const engine::Bounds& bounds);
    static void snapToBounds(engine::Vector3& newPosition, const engine::Bounds& bounds);

    // ---- vectors and numbers ----
    static std::vector<engine::Vector2> toV2(const std::vector<engine::Vector3>& vectors);
    static std::vector<engine::Vector2> toV2(const std::vector<IntVec2>& coords);
    static std::vector<engine::Vector3> toV3(const std::vector<engine::Vector2>& vectors);
    static engine::Vector3 toV3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    static engine::Vector2 toV2(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector2 leftPerp(engine::Vector2 v) { return {-v.y, v.x}; }
    static engine::Vector2 rightPerp(engine::Vector2 v) { return {v.y, -v.x}; }
    // Points stepLength apart along the polyline, from its first point; the last vertex only when a step
    // lands on it. Throws std::invalid_argument for a step of 0 or less.
    static std::vector<engine::Vector2> pathAsSteps(const std::vector<engine::Vector2>& path,
                                                    float stepLength);
    // `count` offsets (itemWidth + gap) apart, symmetric about 0.
    static std::vector<float> getEvenDistributionAroundCenter(float itemWidth, float gap, int count);
    // The mean; zero for no positions.
    static engine::Vector3 getCenterPosition(const std::vector<engine::Vector3>& positions);
    static engine::Vector3 rotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                  engine::Vector3 angles);
    static engine::Vector3 rotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                  engine::Quaternion rotation);
    // Scales `vector` per axis of the frame (tangent, bitangent, normal) built around `normal`.
    static engine::Vector3 scaleVectorInLocalSpace(engine::Vector3 vector, engine::Vector3 normal,
                                                   engine::Vector3 scale);
    // |a - b| <= threshold when threshold > 0, else the engine's approximate float equality.
    static bool approximately(float a, float b, float threshold);
    // Each angle brought once into -180..180, then their difference unwrapped (-360..360).
    static float deltaAngle(float angle1, float angle2);
    // False only for one strictly positive and one strictly negative number.
    static bool sameSign(float num1, float num2) {
        return !((num1 > 0 && num2 < 0) || (num1 < 0 && num2 > 0));
    }

    // ---- smoothing steps ----
    // One smooth-damp step from rest: velocity 0 on every call, no speed limit, this frame's scaled delta
    // time. Callers that need momentum keep their own velocity and call the engine's smoothDamp.
    static engine::Vector3 smoothDampVector(engine::Vector3 current, engine::Vector3 target,
                                            float smoothTime);
    // Per Euler axis (degrees) towards current + the shortest signed turn to target.
    static engine::Vector3 smoothDampEuler(engine::Vector3 current, engine::Vector3 target, float smoothTime);
    // Through the rotations' Euler angles, axis by axis as smoothDampEuler.
    static engine::Quaternion smoothDampQuaternion(engine::Quaternion current, engine::Quaternion target,
                                                   float smoothTime);

    // ---- the main camera's screen ----
    // Undoes the part of the move `delta` that took `newPosition` further out of the main camera's
    // viewport: beyond the left or right edge on world x and z, beyond the bottom or top on world y. A
    // move back towards the screen is kept. Nothing without a main camera.
    static void snapToScreen(engine::Vector3& newPosition, engine::Vector3 delta);

    // ---- UI rectangles ----
    // Changes the pivot and moves the element so that its rectangle stays where it was; nothing for none.
    static void setPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot);
    // Insets from the anchor region's edges: left and bottom into the lower-left offset, right and top
    // (as negatives) into the upper-right one.
    static void setLeft(engine::RectTransform& rt, float left);
    static void setRight(engine::RectTransform& rt, float right);
    static void setTop(engine::RectTransform& rt, float top);
    static void setBottom(engine::RectTransform& rt, float bottom);
    static void setAnchor(engine::RectTransform& rt, RectTransformAnchorHorizontal anchorHorizontal,
                          RectTransformAnchorVertical anchorVertical);
    // (x, y, width, height) around the world position: the rectangle's size times the world scale.
    static engine::Rect rectTransformToScreenSpace(const engine::RectTransform& transform);

    // ---- fluent setter ----
    // Stores `transform` in the shared instance and returns it; each setter acts on the stored transform
    // and returns the instance again: TransformUtils::set(t).x(1).localScaleY(2). One chain at a time.
    static TransformUtils& set(engine::Transform* transform);
    TransformUtils& x(float value);
    TransformUtils& y(float value);
    TransformUtils& z(float value);
    TransformUtils& localX(float value);
    TransformUtils& localY(float value);
    TransformUtils& localZ(float value);
    TransformUtils& addX(float value);
    TransformUtils& addY(float value);
    TransformUtils& addZ(float value);
    TransformUtils& add(engine::Vector3 value);
    TransformUtils& addLocalX(float value);
    TransformUtils& addLocalY(float value);
    TransformUtils& addLocalZ(float value);
    TransformUtils& localScaleX(float value);
    TransformUtils& localScaleY(float value);
    TransformUtils& localScaleZ(float value);
    // Local scale (value, value, value).
    TransformUtils& scale(float value);
    // The world rotation with its Euler y replaced, x and z kept.
    TransformUtils& rotY(float value);

    static TransformUtils instance;
    // The fluent setter's target; a destroyed one makes the setters raise MissingReferenceError.
    engine::Handle<engine::Transform> transform;

    // The union of the world bounds of every mesh renderer (respectively every renderer) on the transform
    // and below it, active or not (unlike getBoundsFromRenderers, which skips inactive objects); a zero
    // box at the origin when there is none.
    static engine::Bounds getBoundsFromAllMeshRenderers(const engine::Transform& transform);
    static engine::Bounds getBoundsFromAllRenderers(const engine::Transform& transform);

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
