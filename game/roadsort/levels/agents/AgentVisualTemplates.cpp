#include "game/roadsort/levels/agents/AgentVisualTemplates.h"

#include <string>

#include "engine/content/resources.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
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

engine::GameObject* shape(engine::Transform& parent, const std::string& name, engine::PrimitiveType type,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color color) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->transform().setLocalPosition(position);
    object->transform().setLocalScale(scale);
    object->addComponent<engine::MeshFilter>()->setSharedMesh(engine::primitives::shared(type));
    auto material = engine::Material::create("Standard", name);
    material->setColor(color);
    object->addComponent<engine::MeshRenderer>()->setSharedMaterials({material});
    return object;
}

void buildCar(engine::GameObject& root) {
    auto* car = root.addComponent<CarPedestrian>();
    engine::GameObject* bodyObject = engine::GameObject::create("Body", &root.transform());
    auto* body = bodyObject->addComponent<CarBody>();
    shape(bodyObject->transform(), "Hull", engine::PrimitiveType::Cube, {0, 0.3f, 0}, {0.9f, 0.45f, 1.7f},
          {1, 1, 1, 1});
    // The cabin sits outside the body, so it stays light when the body takes its colour.
    shape(root.transform(), "Cabin", engine::PrimitiveType::Cube, {0, 0.7f, -0.15f}, {0.8f, 0.4f, 0.9f},
          {0.95f, 0.95f, 0.95f, 1});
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
    shape(root.transform(), "Figure", engine::PrimitiveType::Capsule, {0, 0.35f, 0}, {0.3f, 0.35f, 0.3f},
          {0.95f, 0.85f, 0.7f, 1});
}

void buildCoin(engine::GameObject& root) {
    root.addComponent<BoardCoinVisual>();
    shape(root.transform(), "Coin", engine::PrimitiveType::Cylinder, {}, {0.45f, 0.05f, 0.45f},
          {1.0f, 0.8f, 0.15f, 1});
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
