// Looks through level-loading placeholders: content that names a placeholder means the object the
// placeholder made.
#pragma once

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/core/LevelLoadingPlaceholder.h"
#include "game/util/TransformUtils.h"

class LevelLoadingUtils {
  public:
    // The first active T on `object` or below it (five levels), where a placeholder's object stands for its
    // instance. A placeholder without an instance yet is an error (logged); the placeholder's own object is
    // searched then. None for no object.
    template <class T>
    static T* getObject(engine::GameObject* object) {
        if (!object) return nullptr;
        if (auto* placeholder = object->getComponent<LevelLoadingPlaceholder>()) {
            if (engine::GameObject* made = placeholder->instance.get())
                object = made;
            else
                engine::Log::error(
                    "Attempting to use an object for an uninitialized level loading placeholder: " +
                        object->name(),
                    object);
        }
        return TransformUtils::find<T>(&object->transform());
    }
};
