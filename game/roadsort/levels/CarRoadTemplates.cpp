/*
 * Assembles the car-road objects from generated meshes and plain coloured materials, so they need
 * no authored prefab. registerFactories() ties a builder to each resource path; a builder receives
 * the root object, adds the component that gives it its behaviour and hangs the visible parts
 * below it. The builders also fill the references those components hold, such as seats, gates and
 * arrows, so a part that is renamed or moved must still be handed to its component.
 */
#include "game/roadsort/levels/CarRoadTemplates.h"

#include <string>

#include "engine/content/resources.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/carroad/Car.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/board/carroad/CarExitPoint.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/util/DestroySelfAfterDelay.h"

namespace RoadSort {

namespace {

// How long the explosion lives before it destroys itself.
constexpr float kExplosionSeconds = 1.0f;

// Adds a visible child at a local position. Each call creates its own material, so recolouring one
// part leaves the others alone. The renderer is returned for views that keep hold of the part, as
// the exit view does with its doors, arch and arrow.
engine::MeshRenderer* part(engine::Transform& parent, const std::string& name,
                           std::shared_ptr<engine::Mesh> mesh, engine::Vector3 position,
                           engine::Color color) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->transform().setLocalPosition(position);
    object->addComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    auto material = engine::Material::create("Standard", name);
    material->setColor(color);
    auto* renderer = object->addComponent<engine::MeshRenderer>();
    renderer->setSharedMaterials({material});
    return renderer;
}

void buildBus(engine::GameObject& root) {
    root.addComponent<Car>();
    auto* body = root.addComponent<engine::Rigidbody>();
    // The bus hangs at the height its road gives it; with gravity on, the physics step would pull
    // it down.
    body->setUseGravity(false);
    // The collider's transform gives the bus its size.
    engine::GameObject* collider = engine::GameObject::create("Collider", &root.transform());
    // The centre is half a height above the floor: -0.16 + 0.3 = 0.14, so the box spans y -0.16 to
    // 0.44.
    collider->transform().setLocalPosition(
        {0.0f, CarRoadTemplates::kBusFloor + CarRoadTemplates::kBusHeight * 0.5f, 0.0f});
    collider->transform().setLocalScale(
        {CarRoadTemplates::kBusWidth, CarRoadTemplates::kBusHeight, CarRoadTemplates::kBusLength});
    collider->addComponent<engine::BoxCollider>();
    engine::GameObject* bodyObject = engine::GameObject::create("Body", &root.transform());
    auto* carBody = bodyObject->addComponent<CarBody>();
    // The hull gets its size from the mesh instead of a scale, which keeps the body object
    // unscaled and the seats below it undistorted. Its size and centre must match the collider's.
    part(bodyObject->transform(), "Hull",
         engine::mesh_builders::roundedBox(
             {CarRoadTemplates::kBusWidth, CarRoadTemplates::kBusHeight, CarRoadTemplates::kBusLength}, 0.1f,
             1),
         {0.0f, CarRoadTemplates::kBusFloor + CarRoadTemplates::kBusHeight * 0.5f, 0.0f},
         engine::Color::white());
    for (int i = 0; i < CarRoadTemplates::kBusSeats; ++i) {
        engine::GameObject* seat =
            engine::GameObject::create("Seat " + std::to_string(i + 1), &bodyObject->transform());
        // Seats lie on the roof at y 0.44, front to back at z 0.3, 0 and -0.3. That spacing fits
        // three seats in a bus of length 1; a fourth would land at -0.6, behind its end at -0.5.
        seat->transform().setLocalPosition(
            {0.0f, CarRoadTemplates::kBusFloor + CarRoadTemplates::kBusHeight, 0.3f - 0.3f * float(i)});
        carBody->pedestrianSeatOrientations.emplace_back(&seat->transform());
    }
}

void buildEntranceView(engine::GameObject& root) {
    auto* view = root.addComponent<CarEntrancePointView>();
    engine::GameObject* arrow = engine::GameObject::create("Arrow", &root.transform());
    part(arrow->transform(), "ArrowHead", engine::mesh_builders::roundedBox({0.3f, 0.05f, 0.6f}, 0.02f, 1),
         {0.0f, 0.05f, 0.0f}, engine::Color::white());
    // The view holds the parent object, not the mesh part, so moving or hiding it takes the arrow
    // head along.
    view->arrow = arrow;
}

void buildExitView(engine::GameObject& root) {
    auto* view = root.addComponent<CarExitPointView>();
    engine::GameObject* container = engine::GameObject::create("Gates", &root.transform());
    // The gates stand on the far edge of the cell in front of the exit.
    container->transform().setLocalPosition({0.0f, 0.0f, 0.5f});
    view->gateContainer = &container->transform();
    // Doors 0.45 wide centred at -0.25 and 0.25 leave a gap of 0.05 in the middle.
    for (float x : {-0.25f, 0.25f}) {
        engine::GameObject* gate = engine::GameObject::create("Gate", &container->transform());
        gate->transform().setLocalPosition({x, 0.0f, 0.0f});
        // Doors and gates are filled in the same order, so an index names the same side in both
        // lists.
        view->doors.emplace_back(part(gate->transform(), "Door",
                                      engine::mesh_builders::roundedBox({0.45f, 0.5f, 0.08f}, 0.02f, 1),
                                      {0.0f, 0.25f, 0.0f}, engine::Color::white()));
        view->gates.emplace_back(&gate->transform());
    }
    // The arch hangs from the root, not the gate container, so it repeats the container's z of 0.5
    // and stays put when the container moves.
    view->arch =
        part(root.transform(), "Arch", engine::mesh_builders::roundedBox({1.1f, 0.12f, 0.12f}, 0.03f, 1),
             {0.0f, 0.75f, 0.5f}, engine::Color::white());
    view->arrow =
        part(root.transform(), "Arrow", engine::mesh_builders::roundedBox({0.3f, 0.05f, 0.6f}, 0.02f, 1),
             {0.0f, 0.05f, 0.0f}, engine::Color::white());
}

void buildExplosion(engine::GameObject& root) {
    part(root.transform(), "Flash", engine::mesh_builders::sphere(0.6f, 10, 6), {},
         {1.0f, 0.6f, 0.15f, 1.0f});
    root.addComponent<DestroySelfAfterDelay>()->delay = kExplosionSeconds;
}

}  // namespace

// Call before these paths are instantiated; repeated calls return without registering again.
void CarRoadTemplates::registerFactories() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplateFactory(kBus, buildBus);
    engine::Resources::registerTemplateFactory(kEntranceView, buildEntranceView);
    engine::Resources::registerTemplateFactory(kExitView, buildExitView);
    engine::Resources::registerTemplateFactory(kExplosion, buildExplosion);
}

}  // namespace RoadSort
