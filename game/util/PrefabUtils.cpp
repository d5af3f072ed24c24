#include "game/util/PrefabUtils.h"

#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace PrefabUtils {

engine::GameObject* newGameObject(engine::Transform* parent, std::string name) {
    if (!parent) {
        engine::Log::error("NewGameObject parent is null!");
        return engine::GameObject::create(std::move(name));
    }
    engine::GameObject* object = engine::GameObject::create(std::move(name), parent);
    object->transform().setPositionAndRotation(parent->position(), parent->rotation());
    object->transform().setLocalScale({1, 1, 1});
    return object;
}

}  // namespace PrefabUtils
