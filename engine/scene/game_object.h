// Scene objects: a name, tag, layer, an active flag, ordered components and a Transform (always first).
// Objects are owned by their scene; game code keeps Handle<GameObject> across frames, raw pointers only
// within a call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Scene;
class Transform;

// An object's tag. Assigning one counts as a change of the scene for the caches of lookups
// (GameObject::sceneRevision).
class Tag {
  public:
    Tag() = default;
    explicit Tag(const char* value) : value_(value) {}
    explicit Tag(std::string value) : value_(std::move(value)) {}
    Tag(const Tag& other) = default;
    Tag& operator=(const Tag& other) { return *this = other.value_; }
    Tag& operator=(std::string value);
    Tag& operator=(const char* value) { return *this = std::string(value); }

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }  // NOLINT
    bool empty() const { return value_.empty(); }
    friend bool operator==(const Tag& a, std::string_view b) { return a.value_ == b; }
    friend bool operator==(const Tag& a, const Tag& b) { return a.value_ == b.value_; }

  private:
    std::string value_ = "Untagged";
};

// A component type that declares its own run-time type (PP_TYPE), so the type chain can test for it.
template <class T>
concept DeclaresOwnType = std::is_base_of_v<Component, T> && requires {
    &T::type;
} && std::is_same_v<decltype(&T::type), const TypeInfo& (T::*)() const>;

class GameObject final : public Object {
  public:
    using Super = Object;
    using TypeClass = GameObject;
    static constexpr const char* staticTypeName() { return "GameObject"; }
    static const TypeInfo& staticType();
    const TypeInfo& type() const override;

    // Creates an active object at the root of the active scene, or under `parent`.
    static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);
    // Creates an inactive object (its components wait for activation to wake).
    static GameObject* createInactive(std::string name = "GameObject", Transform* parent = nullptr);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    Tag tag;
    bool compareTag(std::string_view t) const { return tag == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);                        // 0..31; out of range is clamped with a logged error
    bool isDestroyed() const { return destroyed_; }  // its destruction has begun

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // Adds a component of a registered type (content loading); nullptr (with a logged error) for abstract
    // types, types that are not components, and Transform.
    Component* addComponent(const TypeInfo& type);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = componentAs<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = componentAs<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // The first component of type T for which pred(T&) holds, without collecting a list.
    template <class T, class Pred>
    T* findComponent(Pred&& pred) const {
        for (auto& c : components_)
            if (auto* t = componentAs<T>(c.get()); t && !c->destroyed_ && pred(*t)) return t;
        return nullptr;
    }
    // c as a T, or nullptr. Types that declare their own run-time type (PP_TYPE) are tested by the
    // engine's type chain, a few pointer compares; other types (interfaces) fall back to dynamic_cast.
    template <class T>
    static T* componentAs(Component* c) {
        if constexpr (DeclaresOwnType<T>)
            return c->type().isA(typeOf<T>()) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    // Depth-first over self and descendants in child order; inactive objects skipped unless asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Self, then each ancestor up to the root.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInParent(bool includeInactive = false) const;

    // Visits self and descendants depth-first in child order (pre-order). The objects are collected
    // first, so fn may change the hierarchy; objects destroyed meanwhile are skipped.
    void visit(const std::function<void(GameObject&)>& fn, bool includeInactive = true);
    // Pre-order walk without collecting (fn must not change the hierarchy); stops when fn returns false
    // and then returns false. Without includeInactive an object inactive in the hierarchy and its subtree
    // are skipped.
    bool visitUntil(const std::function<bool(GameObject&)>& fn, bool includeInactive = true) const;
    // The parent's object, nullptr at the root.
    GameObject* parentObject() const;

    // Finds by name among all loaded scenes' active objects (the dontDestroyOnLoad ones included), in
    // scene and hierarchy order. A name with '/' is a path: "a/b" is a child "b" of an object "a",
    // "/a/b" starts at a root object "a".
    static GameObject* find(std::string_view name);
    // The first active object with the tag (the render module finds the main camera by "MainCamera").
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    // Increments on every change that lookups by tag, type or activity depend on: objects created,
    // destroyed or moved in the hierarchy or between scenes, activated or deactivated, tags assigned,
    // components added, removed, enabled or disabled, scenes loaded or removed. Caches of such lookups
    // (the main camera, the UI ray-cast targets) look again when it moved. Process-wide, so a change in
    // any engine counts for all; a cache itself belongs to its engine.
    static uint64_t sceneRevision() { return sceneRevision_; }
    // Called by the scene code at each of those changes.
    static void noteSceneChange() { ++sceneRevision_; }

  private:
    static inline uint64_t sceneRevision_ = 0;
    friend class Scene;
    friend class Transform;
    friend class ComponentLifecycle;
    friend class SceneAccess;
    GameObject(std::string name, Scene* scene);
    void attach(std::unique_ptr<Component> c);

    // The flags first, beside the id and the transform: an activity check reads these together.
    bool activeSelf_ = true;
    bool destroyed_ = false;
    int layer_ = 0;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    size_t sceneSlot_ = 0;  // index in scene_->objects_
    std::vector<std::unique_ptr<Component>> components_;
};

// Names of the 32 layers. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
class Layers {
  public:
    static constexpr int kCount = 32;
    static std::string name(int layer);             // empty for unnamed or out-of-range layers
    static int nameToLayer(std::string_view name);  // -1 when no layer has that name
    static void setName(int layer, std::string name);
};

namespace detail {
// Visits the objects of every loaded scene, then of the dontDestroyOnLoad scene, roots in order and each
// tree in pre-order, until fn returns false. Inactive subtrees are skipped unless asked.
void visitSceneObjects(const std::function<bool(GameObject&)>& fn, bool includeInactive);
}  // namespace detail

// All objects of type T in the loaded scenes (active ones unless asked), in scene and hierarchy order.
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false);
template <class T>
T* findObjectOfType(bool includeInactive = false);

// Destroys at the end of the frame (still found until then), after `delay` scaled seconds when given
// (at the end of the first frame whose time() reaches the request's time plus delay). Destroying twice is
// harmless; an object's children go with it, with their disable and destroy hooks (see component.h for
// the order). A data object that is neither a scene object nor a component stays in its owner's memory
// but reads as destroyed (handles none) from then on. The Transform cannot be destroyed alone.
void destroy(Object* target, float delay = 0.f);
void destroy(Object& target, float delay = 0.f);
// Destroys at once. Never destroy the object whose hook is running this way; use destroy().
void destroyImmediate(Object* target);
// Keeps a root object (and its children) across scene loads by moving it to the dontDestroyOnLoad scene.
// A child object is refused with a logged warning.
void dontDestroyOnLoad(GameObject* object);
// Moves a root object (and its children) into the hidden scene: kept across loads, never found by lookups.
void hideFromLookups(GameObject* object);
}  // namespace engine

#include "engine/scene/game_object_impl.h"
