// A character's skinned parts below an animator, and the test meshes that the wearables under
// content/tests/characters name ("tests/characters/shirt_a" .. "_c", registered for the test's lifetime).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace weartest {

constexpr const char* kShirtMeshes[] = {"tests/characters/shirt_a", "tests/characters/shirt_b",
                                        "tests/characters/shirt_c"};

// A quad named `name` with one blend shape per name in `shapes`.
inline std::shared_ptr<engine::Mesh> meshWithShapes(const std::string& name,
                                                    const std::vector<std::string>& shapes = {}) {
    auto mesh = engine::primitives::quad();
    mesh->setName(name);
    const std::vector<engine::Vector3> up(size_t(mesh->vertexCount()), engine::Vector3{0, 1, 0});
    for (const std::string& shape : shapes)
        mesh->addBlendShapeFrame(shape, 100, up);
    return mesh;
}

// The shirt meshes of the test wearables, each with the blend shapes "Smile" and "Frown".
class ScopedShirtMeshes {
  public:
    ScopedShirtMeshes() {
        for (const char* path : kShirtMeshes) {
            meshes.push_back(meshWithShapes(path, {"Smile", "Frown"}));
            engine::RenderAssets::add(path, meshes.back());
        }
    }
    ~ScopedShirtMeshes() {
        for (const char* path : kShirtMeshes)
            engine::RenderAssets::remove(path);
    }
    ScopedShirtMeshes(const ScopedShirtMeshes&) = delete;
    ScopedShirtMeshes& operator=(const ScopedShirtMeshes&) = delete;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
};

// Adds a skinned part named `name` below `parent`, showing a mesh of its own and a shared material.
inline engine::SkinnedMeshRenderer* addPart(engine::Transform& parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    auto* renderer = object->addComponent<engine::SkinnedMeshRenderer>();
    renderer->setSharedMesh(meshWithShapes(name + " mesh"));
    renderer->setSharedMaterial(engine::primitives::defaultMaterial());
    return renderer;
}

// The shown parts below `root` (active in the hierarchy), by object name in depth-first order.
inline std::vector<std::string> shownParts(engine::Transform& root) {
    std::vector<std::string> names;
    for (auto* r : root.gameObject().getComponentsInChildren<engine::SkinnedMeshRenderer>(false))
        names.push_back(r->gameObject().name());
    return names;
}

}  // namespace weartest
