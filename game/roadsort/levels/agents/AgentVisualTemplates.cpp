#include "game/roadsort/levels/agents/AgentVisualTemplates.h"

#include <string>

#include "engine/content/resources.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_outline.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/BoardCollectibleVisualizer.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/roadsort/levels/agents/Pedestrian.h"

namespace RoadSort {

namespace {

constexpr int kCarSeats = 4;

// The car's and the figures' shapes, made once and shared by every agent.
struct AgentMeshes {
    std::shared_ptr<engine::Mesh> hull = engine::mesh_builders::roundedBox({0.9f, 0.4f, 1.7f}, 0.14f, 2);
    std::shared_ptr<engine::Mesh> cabin = engine::mesh_builders::roundedBox({0.74f, 0.34f, 0.86f}, 0.13f, 2);
    std::shared_ptr<engine::Mesh> roof = engine::mesh_builders::roundedBox({0.62f, 0.07f, 0.66f}, 0.03f, 1);
    std::shared_ptr<engine::Mesh> wheel = engine::mesh_builders::cylinder(0.19f, 0.14f, 10, 0.035f);
    std::shared_ptr<engine::Mesh> lamp = engine::mesh_builders::roundedBox({0.16f, 0.08f, 0.04f}, 0.03f, 1);
    std::shared_ptr<engine::Mesh> torso = engine::mesh_builders::capsule(0.15f, 0.46f, 10, 2);
    std::shared_ptr<engine::Mesh> head = engine::mesh_builders::sphere(0.12f, 10, 6);
    std::shared_ptr<engine::Mesh> coin = engine::mesh_builders::cylinder(0.225f, 0.1f, 16, 0.03f);
};

const AgentMeshes& meshes() {
    static const AgentMeshes m;
    return m;
}

engine::GameObject* part(engine::Transform& parent, const std::string& name,
                         std::shared_ptr<engine::Mesh> mesh, engine::Vector3 position, engine::Color color,
                         engine::Vector3 euler = {}) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->transform().setLocalPosition(position);
    object->transform().setLocalEulerAngles(euler);
    object->addComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    auto material = engine::Material::create("Standard", name);
    material->setColor(color);
    object->addComponent<engine::MeshRenderer>()->setSharedMaterials({material});
    return object;
}

void buildCar(engine::GameObject& root) {
    auto* car = root.addComponent<CarPedestrian>();
    const AgentMeshes& m = meshes();
    engine::createBlobShadow(root.transform(), 1.6f, 2.5f);
    engine::GameObject* bodyObject = engine::GameObject::create("Body", &root.transform());
    auto* body = bodyObject->addComponent<CarBody>();
    part(bodyObject->transform(), "Hull", m.hull, {0, 0.36f, 0}, {1, 1, 1, 1});
    // A car takes its road's colour: a dark rim round the body keeps it apart from the road it drives on.
    auto* outline = bodyObject->addComponent<engine::MeshOutline>();
    outline->outlineColor = {0.16f, 0.18f, 0.26f, 1};
    outline->outlineWidth = 0.035f;
    // Cabin, roof, wheels and lamps sit outside the body, so they keep their own colours when the body
    // takes the car's colour. The cabin is glass; the light roof on it leaves the windows showing all
    // round, also from above.
    part(root.transform(), "Cabin", m.cabin, {0, 0.7f, -0.14f}, {0.26f, 0.36f, 0.5f, 1});
    part(root.transform(), "Roof", m.roof, {0, 0.86f, -0.14f}, {0.97f, 0.97f, 0.98f, 1});
    const engine::Color tyre{0.17f, 0.17f, 0.2f, 1};
    for (int i = 0; i < 4; ++i)
        part(root.transform(), "Wheel " + std::to_string(i + 1), m.wheel,
             {i % 2 == 0 ? -0.42f : 0.42f, 0.19f, i < 2 ? 0.52f : -0.52f}, tyre, {0, 0, 90});
    for (int i = 0; i < 2; ++i)
        part(root.transform(), "Lamp " + std::to_string(i + 1), m.lamp,
             {i == 0 ? -0.27f : 0.27f, 0.42f, 0.85f}, {1.0f, 0.95f, 0.7f, 1});
    for (int i = 0; i < kCarSeats; ++i) {
        engine::GameObject* seat =
            engine::GameObject::create("Seat " + std::to_string(i + 1), &bodyObject->transform());
        seat->transform().setLocalPosition({i % 2 == 0 ? -0.2f : 0.2f, 0.6f, i < 2 ? 0.1f : -0.4f});
        body->pedestrianSeatOrientations.emplace_back(&seat->transform());
    }
    car->body = body;
}

void buildPedestrian(engine::GameObject& root) {
    root.addComponent<Pedestrian>();
    engine::createBlobShadow(root.transform(), 0.55f, 0.55f);
    part(root.transform(), "Figure", meshes().torso, {0, 0.25f, 0}, {0.92f, 0.92f, 0.95f, 1});
    part(root.transform(), "Head", meshes().head, {0, 0.6f, 0}, {0.98f, 0.84f, 0.7f, 1});
}

void buildCoin(engine::GameObject& root) {
    root.addComponent<BoardCoinVisual>();
    part(root.transform(), "Coin", meshes().coin, {}, {1.0f, 0.8f, 0.15f, 1});
}

}  // namespace

void AgentVisualTemplates::registerFactories() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplateFactory(kCarPedestrian, buildCar);
    engine::Resources::registerTemplateFactory(kPedestrian, buildPedestrian);
    engine::Resources::registerTemplateFactory(kCoinVisual, buildCoin);
}

}  // namespace RoadSort
