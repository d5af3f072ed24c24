// Operations on a transform, most of them the TransformUtils searches with their usual defaults, plus the
// level-parent operations: components find their level with findLevelParent and fall back to
// GameManager::Instance()->level when they sit outside any level.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/util/TransformUtils.h"

class GameManager;
class Level;

class TransformExtensionsPR {
  public:
    template <class T>
    static T* find(engine::Transform* transform, int childrenDepth = 5, bool includeInactive = false) {
        return TransformUtils::find<T>(transform, childrenDepth, includeInactive);
    }
    template <class T>
    static T* find(engine::Transform* transform, bool) = delete;
    template <class T>
    static T* find(engine::Transform* transform, std::string_view name, int childrenDepth = 5) {
        return TransformUtils::find<T>(transform, name, childrenDepth);
    }
    // A text literal would otherwise convert to bool before it converts to a string_view.
    template <class T>
    static T* find(engine::Transform* transform, const char* name, int childrenDepth = 5) {
        return TransformUtils::find<T>(transform, std::string_view(name), childrenDepth);
    }
    template <class T>
    static std::vector<T*> findAll(engine::Transform* transform, int childrenDepth = 5,
                                   bool includeInactive = false) {
        std::vector<T*> out;
        TransformUtils::findAll<T>(transform, out, childrenDepth, includeInactive);
        return out;
    }
    template <class T>
    static std::vector<T*> findAll(engine::Transform* transform, bool) = delete;
    template <class T>
    static std::vector<T*> findAllSelfActive(engine::Transform* transform, int childrenDepth = 5) {
        std::vector<T*> out;
        TransformUtils::findAllSelfActive<T>(transform, out, childrenDepth);
        return out;
    }
    template <class T>
    static T* findParent(engine::Transform* transform, bool includeSelf = true) {
        return TransformUtils::findParent<T>(transform, includeSelf);
    }

    // The nearest Level on the object or above it; none outside any level.
    static Level* findLevelParent(engine::Transform* trans);
    // Makes `trans` a direct child of its level's object, or of the game manager's current level when it
    // has none above it, keeping its world pose. Without either, logs an error and leaves it in place.
    static void setLevelParent(engine::Transform* trans);
    static bool isParent(const engine::Transform* transform, const engine::Transform* possibleParent,
                         bool includeSelf = false);
    static std::vector<engine::Transform*> getChildren(engine::Transform* transform);
    // The argument is ignored.
    static GameManager* getGameManager(engine::Transform* trans);

    // A new object with the engine's default name (inactive when `disabled`) made a child of `transform`
    // while it stays at the world origin with no rotation, holding a new T.
    template <class T>
    static T* addComponentAsGameObject(engine::Transform* transform, bool disabled = false) {
        engine::GameObject* object =
            disabled ? engine::GameObject::createInactive() : engine::GameObject::create();
        object->transform().setParent(transform, true);
        return object->addComponent<T>();
    }
    // The smallest box holding both boxes.
    static engine::Bounds growBounds(engine::Bounds a, const engine::Bounds& b) {
        a.encapsulate(b);
        return a;
    }
    // Sets the world y coordinate, keeping world x and z.
    static void setPositionY(engine::Transform* transform, float y);
};
