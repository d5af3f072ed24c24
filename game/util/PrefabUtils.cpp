/*
 * Creates objects under a given parent, or under one supplied by a single shared provider. The
 * provider is called each time a parent is missing, so whatever it captures must stay valid until
 * it is replaced.
 */
#include "game/util/PrefabUtils.h"

#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace PrefabUtils {

namespace {

std::function<engine::Transform*()>& defaultParentProvider() {
    static std::function<engine::Transform*()> provider;
    return provider;
}

}  // namespace

void setDefaultParentProvider(std::function<engine::Transform*()> provider) {
    defaultParentProvider() = std::move(provider);
}

engine::GameObject* newGameObject(engine::Transform* parent, std::string name) {
    if (!parent) {
        engine::Log::error("NewGameObject parent is null!");
        if (const auto& provider = defaultParentProvider()) parent = provider();
        if (!parent) return engine::GameObject::create(std::move(name));
    }
    engine::GameObject* object = engine::GameObject::create(std::move(name), parent);
    object->transform().setPositionAndRotation(parent->position(), parent->rotation());
    // Scale is local, so the object still takes on its parent's scale.
    object->transform().setLocalScale({1, 1, 1});
    return object;
}

}  // namespace PrefabUtils
