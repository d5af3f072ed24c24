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
#include "game/roadsort/levels/agents/LevelGroundShadow.h"
#include "game/roadsort/levels/agents/Pedestrian.h"

namespace RoadSort {

namespace {

constexpr int kCarSeats = 4;

// The car's and the figures' shapes, made once and shared by every agent. Parts that keep their own
// colours are merged into one mesh of vertex colours (one draw each): a car is its body (which takes the
// car's colour), the body's rim and the trim.
std::shared_ptr<engine::Mesh> carTrim() {
    using engine::mesh_builders::Placed;
    const auto cabin = engine::mesh_builders::roundedBox({0.74f, 0.34f, 0.86f}, 0.13f, 1);
    const auto box = engine::mesh_builders::roundedBox({1, 1, 1}, 0, 1);
    const auto wheel = engine::mesh_builders::cylinder(0.19f, 0.14f, 8);
    const engine::Color glass{0.26f, 0.36f, 0.5f, 1}, roof{0.97f, 0.97f, 0.98f, 1},
        tyre{0.17f, 0.17f, 0.2f, 1}, lamp{1.0f, 0.95f, 0.7f, 1};
    // The cabin is glass; the light roof on it leaves the windows showing all round, also from above.
    std::vector<Placed> parts{{cabin, {0, 0.7f, -0.14f}, {}, {1, 1, 1}, glass},
                              {box, {0, 0.885f, -0.14f}, {}, {0.6f, 0.04f, 0.66f}, roof}};
    for (int i = 0; i < 4; ++i)
        parts.push_back({wheel,
                         {i % 2 == 0 ? -0.42f : 0.42f, 0.19f, i < 2 ? 0.52f : -0.52f},
                         {0, 0, 90},
                         {1, 1, 1},
                         tyre});
    for (float x : {-0.27f, 0.27f})
        parts.push_back({box, {x, 0.42f, 0.85f}, {}, {0.16f, 0.08f, 0.04f}, lamp});
    auto mesh = engine::mesh_builders::merged(parts);
    mesh->setName("CarTrim");
    return mesh;
}

std::shared_ptr<engine::Mesh> figure() {
    auto mesh = engine::mesh_builders::merged(
        {{engine::mesh_builders::capsule(0.15f, 0.46f, 8, 2),
          {0, 0.25f, 0},
          {},
          {1, 1, 1},
          {0.92f, 0.92f, 0.95f, 1}},
         {engine::mesh_builders::sphere(0.12f, 8, 5), {0, 0.6f, 0}, {}, {1, 1, 1}, {0.98f, 0.84f, 0.7f, 1}}});
    mesh->setName("Figure");
    return mesh;
}

struct AgentMeshes {
    std::shared_ptr<engine::Mesh> hull = engine::mesh_builders::roundedBox({0.9f, 0.4f, 1.7f}, 0.14f, 1);
    std::shared_ptr<engine::Mesh> trim = carTrim();
    std::shared_ptr<engine::Mesh> figure = ::RoadSort::figure();
    std::shared_ptr<engine::Mesh> coin = engine::mesh_builders::cylinder(0.225f, 0.1f, 12, 0.03f);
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
    engine::createBlobShadow(root.transform(), 1.2f, 2.05f)->addComponent<LevelGroundShadow>();
    engine::GameObject* bodyObject = engine::GameObject::create("Body", &root.transform());
    auto* body = bodyObject->addComponent<CarBody>();
    part(bodyObject->transform(), "Hull", m.hull, {0, 0.36f, 0}, {1, 1, 1, 1});
    // A car takes its road's colour: a dark rim round the body keeps it apart from the road it drives on.
    auto* outline = bodyObject->addComponent<engine::MeshOutline>();
    outline->outlineColor = {0.16f, 0.18f, 0.26f, 1};
    outline->outlineWidth = 0.035f;
    // The trim sits outside the body, so it keeps its colours when the body takes the car's colour.
    part(root.transform(), "Trim", m.trim, {}, engine::Color::white());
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
    part(root.transform(), "Figure", meshes().figure, {}, engine::Color::white());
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
