/*
 * Creates scene objects, switches them on and off, gives them components, and finds them by name,
 * path or tag. Both ways of creating go through one helper, which hands the object to a scene,
 * attaches its Transform and links it to its parent before setting the requested active state.
 * Components and changes of active state are passed on to ComponentLifecycle. The lookups share
 * one depth-first walk, whose callback returns false to stop the search. Layer names live in one
 * table shared by the whole process.
 */
#include "engine/scene/game_object.h"

#include <array>

#include "engine/log/log.h"
#include "engine/scene/scene_internal.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : scene_(scene) {
    name_ = std::move(name);
}

// Each assignment counts as a scene change, even one that stores the same text again.
Tag& Tag::operator=(std::string value) {
    value_ = std::move(value);
    GameObject::noteSceneChange();
    return *this;
}

const TypeInfo& GameObject::staticType() {
    return TypeRegistry::build<GameObject>();
}
const TypeInfo& GameObject::type() const {
    return staticType();
}

namespace {

GameObject* makeObject(std::string name, Transform* parent, bool active) {
    Engine& engine = Engine::current();
    if (parent && parent->gameObject().isDestroyed()) {
        Log::error("A new object's parent is being destroyed; it is created at the root instead", parent);
        parent = nullptr;
    }
    // A child always starts in its parent's scene; only an object without a parent goes to the
    // creation scene.
    Scene* scene = parent ? parent->gameObject().scene() : SceneAccess::creationScene(engine.scenes());
    std::unique_ptr<GameObject> owned = SceneAccess::newObject(std::move(name), scene);
    GameObject* go = owned.get();
    // Ownership passes to the scene here, so go is a plain pointer from now on.
    SceneAccess::adopt(*scene, std::move(owned));
    // Inactive while it is wired up, so that nothing wakes before the object sits in its place.
    SceneAccess::setActiveSelfQuiet(*go, false);
    SceneAccess::attach(*go, std::make_unique<Transform>());
    SceneAccess::link(*go, parent);
    SceneAccess::setActiveSelfQuiet(*go, active);
    return go;
}

}  // namespace

GameObject* GameObject::create(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, true);
}

GameObject* GameObject::createInactive(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, false);
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::error("Layer " + std::to_string(layer) + " is out of range 0..31; clamped", this);
        // Clamping goes to the nearer end: -1 becomes 0, and anything too large becomes kCount -
        // 1.
        layer = layer < 0 ? 0 : Layers::kCount - 1;
    }
    layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
    // Asked at every task start: the object's own transform is not read for its object (this one).
    if (!transform_) return true;
    if (!activeSelf_) return false;
    for (const Transform* t = transform_->parent(); t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    noteSceneChange();
    // Only the ancestors decide whether the change has an effect now. Under an inactive parent
    // just the flag is stored, and no lifecycle call is made.
    const GameObject* parent = parentObject();
    const bool parentActive = !parent || parent->activeInHierarchy();
    activeSelf_ = active;
    if (!parentActive || destroyed_) return;
    if (active)
        ComponentLifecycle::activateTree(*this);
    else
        ComponentLifecycle::deactivateTree(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& added = *c;
    added.gameObject_ = this;
    noteSceneChange();
    // The first Transform attached becomes the object's own; makeObject attaches it before any
    // other component. ComponentLifecycle is told last, when the owner pointer, transform_ and the
    // component list are already in place.
    if (!transform_) transform_ = dynamic_cast<Transform*>(&added);
    components_.push_back(std::move(c));
    ComponentLifecycle::added(added);
}

Component* GameObject::addComponent(const TypeInfo& type) {
    // This must come before the general component test, which a Transform would pass.
    if (type.isA(typeOf<Transform>())) {
        Log::error("An object has exactly one Transform; another cannot be added", this);
        return nullptr;
    }
    if (!type.isA(typeOf<Component>())) {
        Log::error("'" + type.name() + "' is not a component type", this);
        return nullptr;
    }
    std::unique_ptr<Object> made = type.create();
    if (!made) {
        Log::error("'" + type.name() + "' cannot be added: it is abstract or has no default constructor",
                   this);
        return nullptr;
    }
    // The static_cast relies on the isA check above, which has ruled out types that are not
    // components.
    std::unique_ptr<Component> c(static_cast<Component*>(made.release()));
    Component* raw = c.get();
    attach(std::move(c));
    return raw;
}

void GameObject::visit(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    // The objects are collected first and fn is called afterwards, so fn may create, move or
    // destroy objects without disturbing the walk. Objects created meanwhile are not visited.
    std::vector<std::pair<ObjectId, GameObject*>> all;
    visitUntil(
        [&](GameObject& g) {
            all.emplace_back(g.id(), &g);
            return true;
        },
        includeInactive);
    // The id is resolved just before each call, so an object destroyed by an earlier call is
    // skipped and its stale pointer is never used.
    for (auto [id, g] : all)
        if (Object::resolve(id)) fn(*g);
}

namespace {

// Visits g before its children and returns false as soon as fn does, which ends the walk at every
// level. It iterates over the live child lists, so fn must not change the hierarchy.
bool walk(const GameObject& g, const std::function<bool(GameObject&)>& fn, bool includeInactive) {
    if (!fn(const_cast<GameObject&>(g))) return false;
    for (Transform* child : g.transform().children()) {
        const GameObject& c = child->gameObject();
        // Checking the child's own flag is enough because the ancestors were checked on the way
        // down. Skipping it leaves out its whole subtree.
        if (!includeInactive && !c.activeSelf()) continue;
        if (!walk(c, fn, includeInactive)) return false;
    }
    return true;
}

}  // namespace

bool GameObject::visitUntil(const std::function<bool(GameObject&)>& fn, bool includeInactive) const {
    // The walk does not test its starting object, so that happens here. True means fn did not stop
    // the visit, also when nothing was visited.
    if (!includeInactive && !activeInHierarchy()) return true;
    return walk(*this, fn, includeInactive);
}

GameObject* GameObject::parentObject() const {
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p ? &p->gameObject() : nullptr;
}

namespace detail {

void visitSceneObjects(const std::function<bool(GameObject&)>& fn, bool includeInactive) {
    // Without a running engine the lookups find nothing instead of failing.
    Engine* engine = Engine::tryCurrent();
    if (!engine) return;
    for (Scene* s : engine->scenes().allScenes())
        for (GameObject* root : s->rootObjects()) {
            if (!includeInactive && !root->activeSelf()) continue;
            if (!walk(*root, fn, includeInactive)) return;
        }
}

}  // namespace detail

GameObject* GameObject::find(std::string_view name) {
    GameObject* found = nullptr;
    if (name.find('/') == std::string_view::npos) {
        detail::visitSceneObjects(
            [&](GameObject& g) {
                if (g.name() == name) found = &g;
                return !found;
            },
            false);
        return found;
    }
    const bool fromRoot = name.front() == '/';
    if (fromRoot) name.remove_prefix(1);
    const size_t slash = name.find('/');
    // "/Canvas/Panel/Button" loses its leading slash and splits into first "Canvas" and rest
    // "Panel/Button".
    const std::string_view first = name.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    detail::visitSceneObjects(
        [&](GameObject& g) {
            // Returning true only moves on to the next object; a mismatch does not end the search.
            if (fromRoot && g.parentObject()) return true;
            if (g.name() != first) return true;
            Transform* t = rest.empty() ? &g.transform() : g.transform().find(rest);
            // The walk guarantees that g is active, but the object reached through rest may be
            // inactive or lie below an inactive one. Such a hit is passed over and the search goes
            // on.
            if (t && t->gameObject().activeInHierarchy()) found = &t->gameObject();
            return !found;
        },
        false);
    return found;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    detail::visitSceneObjects(
        [&](GameObject& g) {
            if (g.tag == tag) found = &g;
            return !found;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    detail::visitSceneObjects(
        [&](GameObject& g) {
            if (g.tag == tag) out.push_back(&g);
            return true;
        },
        false);
    return out;
}

namespace {

std::array<std::string, Layers::kCount>& layerNames() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

std::string Layers::name(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return layerNames()[size_t(layer)];
}

int Layers::nameToLayer(std::string_view name) {
    // Layers without a name hold an empty string, so an empty name would otherwise match the first
    // of them, layer 3 in the initial table.
    if (name.empty()) return -1;
    auto& names = layerNames();
    for (int k = 0; k < kCount; ++k)
        if (names[size_t(k)] == name) return k;
    return -1;
}

void Layers::setName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    layerNames()[size_t(layer)] = std::move(name);
}

namespace {
void moveRootTo(GameObject* object, Scene& target, const char* what) {
    if (!alive(object)) return;
    if (object->parentObject()) {
        Log::warning(std::string(what) + " only works for root objects", object);
        return;
    }
    if (object->scene() == &target) return;
    // The object leaves its old place before its tree changes scene, and is then linked with a
    // null parent, as makeObject does for an object without a parent.
    SceneAccess::unlink(*object);
    SceneAccess::moveTree(*object, target);
    SceneAccess::link(*object, nullptr);
}
}  // namespace

void dontDestroyOnLoad(GameObject* object) {
    moveRootTo(object, Engine::current().scenes().dontDestroyOnLoadScene(), "dontDestroyOnLoad");
}

void hideFromLookups(GameObject* object) {
    moveRootTo(object, Engine::current().scenes().hiddenScene(), "hideFromLookups");
}

}  // namespace engine
