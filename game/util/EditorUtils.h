// Hooks for editor tooling. In the game they do nothing, except removeAllChildren.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

class EditorUtils {
  public:
    static void setDirty(const engine::Object* obj) { (void)obj; }
    static void saveChanges() {}
    // Instantiation that keeps a link to the template, a level-building step; gives no object in the game.
    static engine::GameObject* instantiatePrefab(const engine::GameObject& prefab,
                                                 engine::Transform* parent) {
        (void)prefab, (void)parent;
        return nullptr;
    }
    // Destroys every child object of `transform` at once, first child first.
    static void removeAllChildren(engine::Transform* transform);
};
