// Scene objects: a name, tag, layer, an active flag, ordered components and a Transform (always first).
// Objects are owned by their scene; game code keeps Handle<GameObject> across frames, raw pointers only
// within a call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    using Super = Object;
    static constexpr const char* staticTypeName() { return "GameObject"; }
    const TypeInfo& type() const override;

    // Creates an active object at the root of the active scene, or under `parent`.
    static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);
    // Creates an inactive object (its components wait for activation to wake).
    static GameObject* createInactive(std::string name = "GameObject", Transform* parent = nullptr);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    std::string tag = "Untagged";
    bool compareTag(std::string_view t) const { return tag == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31; out of range is clamped with a logged error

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
    // Adds a component of a registered type (content loading); nullptr for abstract types.
    Component* addComponent(const TypeInfo& type);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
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

    // Visits self and descendants depth-first in child order (pre-order).
    void visit(const std::function<void(GameObject&)>& fn, bool includeInactive = true);

    // Finds by name among all loaded scenes' active objects.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class Transform;
    friend class ComponentLifecycle;
    friend class SceneAccess;
    GameObject(std::string name, Scene* scene);
    void attach(std::unique_ptr<Component> c);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
};

// All objects of type T in the loaded scenes (active ones unless asked), in scene and hierarchy order.
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false);
template <class T>
T* findObjectOfType(bool includeInactive = false);

// Destroys at the end of the frame (still found until then), after `delay` scaled seconds when given.
// Destroying twice is harmless; an object's children go with it, with their disable and destroy hooks.
void destroy(Object* target, float delay = 0.f);
void destroy(Object& target, float delay = 0.f);
void destroyImmediate(Object* target);
// Keeps a root object (and its children) across scene loads.
void dontDestroyOnLoad(GameObject* object);

// Lays names and the field values of an object tree into a new tree (see instantiate.h).
}  // namespace engine

#include "engine/scene/game_object_impl.h"
