// Creating empty scene objects from code: under a parent, at its world position and rotation, unit scale.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace PrefabUtils {

// A new active object named `name` under `parent`. Without a parent it logs "NewGameObject parent is
// null!" as an error and creates the object at the root of the active scene.
engine::GameObject* newGameObject(engine::Transform* parent, std::string name);

// The same, then adds a T to the object and returns it; an empty name names the object after T.
template <class T>
T* newGameObjectWithComponent(engine::Transform* parent, std::string name = {}) {
    if (name.empty()) name = T::staticTypeName();
    return newGameObject(parent, std::move(name))->template addComponent<T>();
}

}  // namespace PrefabUtils
