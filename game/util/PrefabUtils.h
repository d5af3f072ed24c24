// Creating scene objects from code: empty objects under a parent (at its world position and rotation,
// unit scale), copies of templates, and their destruction.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"

namespace PrefabUtils {

// Where objects go when a caller gives no parent: the game flow installs the current level's object.
// Without a provider, or when it gives none, objects go to the root of the active scene.
void setDefaultParentProvider(std::function<engine::Transform*()> provider);

// A new active object named `name` under `parent`. Without a parent it logs "NewGameObject parent is
// null!" as an error and uses the default parent (see setDefaultParentProvider), or the root of the
// active scene when there is none.
engine::GameObject* newGameObject(engine::Transform* parent, std::string name);

// The same, then adds a T to the object and returns it; an empty name names the object after T.
template <class T>
T* newGameObjectWithComponent(engine::Transform* parent, std::string name = {}) {
    if (name.empty()) name = T::staticTypeName();
    return newGameObject(parent, std::move(name))->template addComponent<T>();
}

// A copy of the template under `parent`, keeping the template's local placement.
inline engine::GameObject* instantiatePrefab(const engine::GameObject& prefab, engine::Transform* parent) {
    return engine::instantiate(prefab, parent);
}
// The same for a component's object; returns the copy's component.
template <class T>
T* instantiatePrefab(const T& prefab, engine::Transform* parent) {
    return engine::instantiate(prefab, parent);
}

// Destroys the object at the end of the frame.
inline void destroy(engine::GameObject* obj) {
    engine::destroy(obj);
}

// Editor hook; no effect in the game.
inline void setDirty(const engine::Object* obj) {
    (void)obj;
}

}  // namespace PrefabUtils
