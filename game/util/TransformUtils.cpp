/*
 * Holds the hierarchy helpers that need no template parameter, together with the activity test
 * that the template searches apply to their candidates. That test combines the object's state in
 * the hierarchy with the enabled switch of game-code behaviours. The tree walks here recurse
 * without a depth limit and expect a transform that is not null.
 */
#include "game/util/TransformUtils.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "engine/render/camera.h"

namespace {

// Game code is everything outside namespace engine; the engine's own components (colliders, renderers,
// ...) keep their enabled switch to themselves, as far as these searches go. Told by the mangled name,
// whose namespace prefix for engine types is "N6engine" (nested ones included).
bool isScriptedBehaviour(const engine::Component& component) {
    if (!dynamic_cast<const engine::Behaviour*>(&component)) return false;
    // For example, engine::Camera is named "N6engine6CameraE" and gives false, while a global
    // TossACoin is "9TossACoin" and gives true.
    return std::strncmp(typeid(component).name(), "N6engine", 8) != 0;
}

}  // namespace

void TransformUtils::findLeafChildren(engine::Transform* transform,
                                      std::vector<engine::Transform*>& outList) {
    if (transform->childCount() == 0) {
        outList.push_back(transform);
        return;
    }
    for (engine::Transform* child : transform->children())
        findLeafChildren(child, outList);
}

engine::Scene& TransformUtils::getGameScene() {
    return engine::Engine::current().scenes().activeScene();
}

bool TransformUtils::isActive(const engine::Component& component) {
    if (!component.gameObject().activeInHierarchy()) return false;
    // The cast is valid because isScriptedBehaviour has already confirmed the type.
    if (isScriptedBehaviour(component)) return static_cast<const engine::Behaviour&>(component).enabled();
    return true;
}

bool TransformUtils::isParent(const engine::Transform* transform, const engine::Transform* possibleParent) {
    if (!transform) return false;
    // Starting at the parent keeps a transform from counting as its own ancestor.
    for (const engine::Transform* t = transform->parent(); t; t = t->parent())
        if (t == possibleParent) return true;
    return false;
}

engine::Bounds TransformUtils::getBoundsFromTransform(const engine::Transform& t) {
    // Rotation can turn components negative, hence the absolute values below. Scale (4, 2, 2)
    // turned 90 degrees about z takes (2, 1, 1) to (-1, 2, 1), giving extents (1, 2, 1).
    const engine::Vector3 half = t.rotation() * (t.lossyScale() * 0.5f);
    return {t.position(), {std::abs(half.x), std::abs(half.y), std::abs(half.z)}};
}

bool TransformUtils::isOnScreen(engine::Vector3 point) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 v = camera->worldToViewportPoint(point);
    return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

void TransformUtils::setLayerRecursively(engine::Transform* t, int layer) {
    t->gameObject().setLayer(layer);
    for (engine::Transform* child : t->children())
        setLayerRecursively(child, layer);
}

std::string TransformUtils::lowered(std::string_view text) {
    std::string out(text);
    // The unsigned cast matters because std::tolower is undefined for negative values other than
    // EOF.
    for (char& ch : out)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}
