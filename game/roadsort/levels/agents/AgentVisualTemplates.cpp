#include "game/roadsort/levels/agents/AgentVisualTemplates.h"

#include <string>

#include "engine/content/resources.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_outline.h"
#include "engine/render/primitives.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/grid/traffic/CarTilt.h"
#include "game/roadsort/board/BoardCollectibleVisualizer.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/agents/CarFlashingLights.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/roadsort/levels/agents/LevelGroundShadow.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/agents/PedestrianAnimations.h"
#include "game/roadsort/levels/agents/PedestrianBody.h"
#include "game/roadsort/levels/agents/PedestrianBusStop.h"
#include "game/roadsort/levels/agents/RiderCarBody.h"
#include "game/roadsort/levels/agents/SpecialPedestrian.h"
#include "game/util/WorldSpaceText.h"

namespace RoadSort {

namespace {

constexpr int kCarSeats = 4;

using engine::mesh_builders::Placed;

const engine::Color kGlass{0.26f, 0.36f, 0.5f, 1}, kRoof{0.97f, 0.97f, 0.98f, 1},
    kTyre{0.17f, 0.17f, 0.2f, 1}, kLamp{1.0f, 0.95f, 0.7f, 1}, kSkin{0.98f, 0.84f, 0.7f, 1},
    kShirt{0.35f, 0.55f, 0.85f, 1}, kTrousers{0.25f, 0.28f, 0.45f, 1}, kDark{0.2f, 0.21f, 0.26f, 1},
    kPoliceRed{0.9f, 0.2f, 0.2f, 1}, kPoliceBlue{0.2f, 0.4f, 0.95f, 1}, kTaxiSign{1.0f, 0.82f, 0.2f, 1};

// How one vehicle kind is drawn and carried: the body in the car's colour, the parts that keep their own
// colours (merged into one mesh of vertex colours), where the wheels turn and where an angry passenger
// pops out.
struct VehicleShape {
    CarBodyType type;
    engine::Vector3 hullSize;
    float hullY;
    std::vector<Placed> trim;
    std::vector<engine::Vector3> wheels;
    float wheelRadius = 0.19f;
    engine::Vector3 angryAt{0, 0.95f, 0};
    Common::ColorType preferredColor = Common::ColorType::Unknown;
    // Lights that flash dark and back (a police car's light bar).
    std::vector<Placed> lights = {};
};

std::shared_ptr<engine::Mesh> unitBox() {
    static const auto box = engine::mesh_builders::roundedBox({1, 1, 1}, 0, 1);
    return box;
}

// The cabin of glass under a light roof, as on every road car, and two lamps in front.
std::vector<Placed> carCabin(float z, float length, float lampZ) {
    static const auto cabin = engine::mesh_builders::roundedBox({0.74f, 0.34f, 0.86f}, 0.13f, 1);
    std::vector<Placed> parts{{cabin, {0, 0.7f, z}, {}, {1, 1, length / 0.86f}, kGlass},
                              {unitBox(), {0, 0.885f, z}, {}, {0.6f, 0.04f, length * 0.66f / 0.86f}, kRoof}};
    for (float x : {-0.27f, 0.27f})
        parts.push_back({unitBox(), {x, 0.42f, lampZ}, {}, {0.16f, 0.08f, 0.04f}, kLamp});
    return parts;
}

std::vector<engine::Vector3> fourWheels(float front, float back) {
    return {{-0.42f, 0.19f, front}, {0.42f, 0.19f, front}, {-0.42f, 0.19f, back}, {0.42f, 0.19f, back}};
}

std::vector<VehicleShape> vehicleShapes() {
    std::vector<VehicleShape> shapes;
    // The van: the road's plain car.
    shapes.push_back({CarBodyType::Van,
                      {0.9f, 0.4f, 1.7f},
                      0.36f,
                      carCabin(-0.14f, 0.86f, 0.85f),
                      fourWheels(0.52f, -0.52f)});
    // The police car: the van with a red and blue light bar on its roof.
    VehicleShape police{CarBodyType::Police,
                        {0.9f, 0.4f, 1.7f},
                        0.36f,
                        carCabin(-0.14f, 0.86f, 0.85f),
                        fourWheels(0.52f, -0.52f)};
    police.lights = {{unitBox(), {-0.14f, 0.93f, -0.1f}, {}, {0.24f, 0.07f, 0.14f}, kPoliceRed},
                     {unitBox(), {0.14f, 0.93f, -0.1f}, {}, {0.24f, 0.07f, 0.14f}, kPoliceBlue}};
    police.angryAt = {0, 1.05f, -0.3f};
    shapes.push_back(police);
    // The pick-up truck: a short cabin in front of an open bed.
    VehicleShape pickUp{CarBodyType::PickUpTruck,
                        {0.9f, 0.4f, 1.8f},
                        0.36f,
                        carCabin(0.2f, 0.62f, 0.9f),
                        fourWheels(0.56f, -0.56f)};
    for (float x : {-0.41f, 0.41f})
        pickUp.trim.push_back({unitBox(), {x, 0.64f, -0.45f}, {}, {0.06f, 0.16f, 0.8f}, kDark});
    pickUp.trim.push_back({unitBox(), {0, 0.64f, -0.86f}, {}, {0.86f, 0.16f, 0.06f}, kDark});
    pickUp.angryAt = {0, 0.7f, -0.45f};
    shapes.push_back(pickUp);
    // The taxi: a lower car with its sign on the roof; taxis are yellow where the road allows.
    VehicleShape taxi{CarBodyType::Taxi,
                      {0.9f, 0.34f, 1.7f},
                      0.33f,
                      carCabin(-0.1f, 0.9f, 0.85f),
                      fourWheels(0.52f, -0.52f)};
    taxi.trim.push_back({unitBox(), {0, 0.95f, -0.1f}, {}, {0.34f, 0.1f, 0.14f}, kTaxiSign});
    taxi.preferredColor = Common::ColorType::Yellow;
    shapes.push_back(taxi);
    // The bullet train: a long body with a glass band along its sides and a glass nose.
    VehicleShape bullet{CarBodyType::BulletTrain, {0.9f, 0.5f, 1.8f}, 0.4f, {}, {}};
    bullet.trim.push_back({unitBox(), {0, 0.56f, -0.05f}, {}, {0.92f, 0.12f, 1.5f}, kGlass});
    bullet.trim.push_back({engine::mesh_builders::roundedBox({1, 1, 1}, 0.3f, 1),
                           {0, 0.5f, 0.78f},
                           {},
                           {0.7f, 0.3f, 0.3f},
                           kGlass});
    bullet.trim.push_back({unitBox(), {0, 0.14f, 0}, {}, {0.7f, 0.12f, 1.6f}, kDark});
    shapes.push_back(bullet);
    // The locomotive: a boiler with a chimney in front of the driver's cab.
    VehicleShape locomotive{CarBodyType::Locomotive, {0.8f, 0.42f, 1.7f}, 0.4f, {}, fourWheels(0.5f, -0.5f)};
    locomotive.trim.push_back(
        {engine::mesh_builders::cylinder(0.09f, 0.3f, 8), {0, 0.75f, 0.5f}, {}, {1, 1, 1}, kDark});
    locomotive.trim.push_back({unitBox(), {0, 0.82f, -0.5f}, {}, {0.74f, 0.44f, 0.6f}, kGlass});
    locomotive.trim.push_back({unitBox(), {0, 1.06f, -0.5f}, {}, {0.84f, 0.05f, 0.7f}, kRoof});
    locomotive.angryAt = {0, 1.1f, -0.5f};
    shapes.push_back(locomotive);
    // The wagon a locomotive pulls: a long box with a window band and a light roof.
    VehicleShape wagon{CarBodyType::TrainWagon, {0.8f, 0.5f, 1.7f}, 0.42f, {}, fourWheels(0.55f, -0.55f)};
    wagon.trim.push_back({unitBox(), {0, 0.6f, 0}, {}, {0.82f, 0.16f, 1.4f}, kGlass});
    wagon.trim.push_back({unitBox(), {0, 0.7f, 0}, {}, {0.7f, 0.04f, 1.6f}, kRoof});
    shapes.push_back(wagon);
    return shapes;
}

// A vehicle its rider sits astride (a bike, a scooter, a camel), or a walker on foot: the frame in the
// car's colour, the parts in their own colours, the wheels, where the rider sits and the seats behind it.
struct RiderShape {
    CarBodyType type;
    std::vector<Placed> frame;
    std::vector<Placed> trim;
    std::vector<engine::Vector3> wheels;
    float wheelRadius = 0.24f;
    float wheelWidth = 0.06f;
    engine::Vector3 riderAt{0, 0.3f, 0};
    std::vector<engine::Vector3> seats = {};
    float agentRadius = 0.0f;
    float pathPadding = 0.0f;
    bool walker = false;
};

const engine::Color kMetal{0.6f, 0.62f, 0.68f, 1}, kSaddle{0.3f, 0.22f, 0.18f, 1},
    kCamelHide{0.84f, 0.66f, 0.42f, 1}, kCamelDark{0.55f, 0.4f, 0.26f, 1};

// Narrow vehicles take a smaller place on the road than the cars.
constexpr float kTwoWheelerRadius = 0.36f;

const std::vector<RiderShape>& riderShapes() {
    static const std::vector<RiderShape> shapes = [] {
        std::vector<RiderShape> s;
        const auto box = unitBox();
        // The bike: a thin frame between two large wheels; a rack behind the saddle carries one more.
        RiderShape bike{CarBodyType::Bike,
                        {{box, {0, 0.42f, 0}, {-20, 0, 0}, {0.06f, 0.06f, 0.62f}, kShirt},
                         {box, {0, 0.36f, -0.16f}, {0, 0, 0}, {0.06f, 0.34f, 0.06f}, kShirt},
                         {box, {0, 0.45f, 0.3f}, {0, 0, 0}, {0.06f, 0.42f, 0.06f}, kShirt}},
                        {{box, {0, 0.55f, -0.17f}, {}, {0.14f, 0.04f, 0.22f}, kSaddle},
                         {box, {0, 0.67f, 0.3f}, {}, {0.5f, 0.04f, 0.04f}, kDark},
                         {box, {0, 0.46f, -0.42f}, {}, {0.2f, 0.03f, 0.26f}, kMetal}},
                        {{0, 0.24f, 0.42f}, {0, 0.24f, -0.42f}}};
        bike.riderAt = {0, 0.28f, -0.12f};
        bike.seats = {{0, 0.2f, -0.46f}};
        bike.agentRadius = kTwoWheelerRadius;
        s.push_back(bike);
        // The motorbike: a heavier body over its engine, a long seat for a second rider.
        RiderShape motorBike{CarBodyType::MotorBike,
                             {{engine::mesh_builders::roundedBox({0.3f, 0.26f, 0.7f}, 0.1f, 1),
                               {0, 0.48f, 0.05f},
                               {},
                               {1, 1, 1},
                               kShirt}},
                             {{box, {0, 0.3f, 0}, {}, {0.22f, 0.2f, 0.34f}, kDark},
                              {box, {0, 0.64f, -0.22f}, {}, {0.22f, 0.06f, 0.5f}, kSaddle},
                              {box, {0, 0.72f, 0.38f}, {}, {0.56f, 0.05f, 0.05f}, kDark},
                              {box, {0, 0.5f, 0.44f}, {}, {0.12f, 0.1f, 0.04f}, kLamp}},
                             {{0, 0.22f, 0.46f}, {0, 0.22f, -0.46f}}};
        motorBike.wheelRadius = 0.22f;
        motorBike.wheelWidth = 0.12f;
        motorBike.riderAt = {0, 0.34f, -0.08f};
        motorBike.seats = {{0, 0.36f, -0.38f}};
        motorBike.agentRadius = kTwoWheelerRadius;
        s.push_back(motorBike);
        // The kick scooter: a low deck and a tall steering column; its rider stands on the deck.
        RiderShape scooter{CarBodyType::Scooter,
                           {{box, {0, 0.16f, -0.05f}, {}, {0.18f, 0.05f, 0.7f}, kShirt},
                            {box, {0, 0.46f, 0.32f}, {-10, 0, 0}, {0.05f, 0.62f, 0.05f}, kShirt}},
                           {{box, {0, 0.76f, 0.36f}, {}, {0.44f, 0.04f, 0.04f}, kDark}},
                           {{0, 0.12f, 0.36f}, {0, 0.12f, -0.4f}}};
        scooter.wheelRadius = 0.12f;
        scooter.wheelWidth = 0.06f;
        scooter.riderAt = {0, 0.28f, -0.1f};
        scooter.seats = {{0, 0.12f, -0.44f}};
        scooter.agentRadius = kTwoWheelerRadius;
        s.push_back(scooter);
        // The motor scooter: a round shell over the back wheel and a shield in front of the rider's legs.
        RiderShape vespa{CarBodyType::Vespa,
                         {{engine::mesh_builders::roundedBox({0.36f, 0.3f, 0.5f}, 0.14f, 1),
                           {0, 0.36f, -0.24f},
                           {},
                           {1, 1, 1},
                           kShirt},
                          {box, {0, 0.42f, 0.3f}, {-12, 0, 0}, {0.34f, 0.46f, 0.06f}, kShirt},
                          {box, {0, 0.2f, 0.06f}, {}, {0.26f, 0.05f, 0.5f}, kShirt}},
                         {{box, {0, 0.54f, -0.24f}, {}, {0.24f, 0.06f, 0.46f}, kSaddle},
                          {box, {0, 0.7f, 0.34f}, {}, {0.5f, 0.05f, 0.05f}, kDark},
                          {box, {0, 0.6f, 0.37f}, {}, {0.12f, 0.1f, 0.04f}, kLamp}},
                         {{0, 0.15f, 0.38f}, {0, 0.15f, -0.36f}}};
        vespa.wheelRadius = 0.15f;
        vespa.wheelWidth = 0.1f;
        vespa.riderAt = {0, 0.3f, -0.12f};
        vespa.seats = {{0, 0.3f, -0.38f}};
        vespa.agentRadius = kTwoWheelerRadius;
        s.push_back(vespa);
        // The camel: four legs, two humps and a long neck; its saddle blanket takes the road's colour.
        const auto leg = engine::mesh_builders::capsule(0.06f, 0.6f, 6, 1);
        RiderShape camel{
            CarBodyType::Camel,
            {{box, {0, 0.9f, -0.05f}, {}, {0.56f, 0.05f, 0.5f}, kShirt}},
            {{engine::mesh_builders::roundedBox({0.46f, 0.36f, 1.1f}, 0.16f, 1),
              {0, 0.72f, 0},
              {},
              {1, 1, 1},
              kCamelHide},
             {engine::mesh_builders::sphere(0.2f, 8, 5), {0, 0.94f, 0.24f}, {}, {1, 1, 1}, kCamelHide},
             {engine::mesh_builders::sphere(0.2f, 8, 5), {0, 0.94f, -0.3f}, {}, {1, 1, 1}, kCamelHide},
             {box, {0, 0.98f, 0.62f}, {-35, 0, 0}, {0.14f, 0.46f, 0.14f}, kCamelHide},
             {box, {0, 1.16f, 0.78f}, {}, {0.16f, 0.14f, 0.3f}, kCamelHide},
             {leg, {-0.15f, 0.3f, 0.38f}, {}, {1, 1, 1}, kCamelDark},
             {leg, {0.15f, 0.3f, 0.38f}, {}, {1, 1, 1}, kCamelDark},
             {leg, {-0.15f, 0.3f, -0.38f}, {}, {1, 1, 1}, kCamelDark},
             {leg, {0.15f, 0.3f, -0.38f}, {}, {1, 1, 1}, kCamelDark}},
            {}};
        camel.riderAt = {0, 0.72f, -0.04f};
        camel.seats = {{0, 0.8f, -0.42f}};
        camel.agentRadius = 0.45f;
        s.push_back(camel);
        // The walker: a pedestrian on foot over a disc of the road's colour; a picked-up pedestrian walks
        // beside it.
        RiderShape walker{
            CarBodyType::Stickman,
            {{engine::mesh_builders::cylinder(0.3f, 0.02f, 16), {0, 0.01f, 0}, {}, {1, 1, 1}, kShirt}},
            {},
            {}};
        walker.riderAt = {0, 0, 0};
        walker.seats = {{0.32f, -0.02f, 0}};
        walker.agentRadius = 0.3f;
        walker.walker = true;
        s.push_back(walker);
        return s;
    }();
    return shapes;
}

std::shared_ptr<engine::Mesh> figure(engine::Color shirt, engine::Color trousers, bool dress) {
    std::vector<Placed> parts{
        {engine::mesh_builders::capsule(0.15f, 0.46f, 8, 2), {0, 0.25f, 0}, {}, {1, 1, 1}, shirt},
        {engine::mesh_builders::sphere(0.12f, 8, 5), {0, 0.6f, 0}, {}, {1, 1, 1}, kSkin}};
    if (dress)
        parts.push_back(
            {engine::mesh_builders::cylinder(0.17f, 0.2f, 8), {0, 0.12f, 0}, {}, {1, 1, 1}, trousers});
    auto mesh = engine::mesh_builders::merged(parts);
    mesh->setName("Figure");
    return mesh;
}

// The figure in a harbour captain's navy coat with a white collar and two gold buttons: the mesh an
// accessory gives a figure's "Figure" part.
std::shared_ptr<engine::Mesh> captainCoatFigure() {
    const engine::Color navy{0.13f, 0.17f, 0.32f, 1}, gold{0.98f, 0.8f, 0.2f, 1};
    const auto button = engine::mesh_builders::sphere(0.025f, 6, 4);
    auto mesh = engine::mesh_builders::merged(
        {{engine::mesh_builders::capsule(0.15f, 0.46f, 8, 2), {0, 0.25f, 0}, {}, {1, 1, 1}, navy},
         {engine::mesh_builders::sphere(0.12f, 8, 5), {0, 0.6f, 0}, {}, {1, 1, 1}, kSkin},
         {engine::mesh_builders::cylinder(0.1f, 0.04f, 8), {0, 0.47f, 0}, {}, {1, 1, 1}, kRoof},
         {button, {0, 0.34f, 0.145f}, {}, {1, 1, 1}, gold},
         {button, {0, 0.24f, 0.15f}, {}, {1, 1, 1}, gold}});
    mesh->setName("Captain Coat Figure");
    return mesh;
}

struct AgentMeshes {
    std::shared_ptr<engine::Mesh> tyre = engine::mesh_builders::cylinder(0.19f, 0.14f, 8);
    std::shared_ptr<engine::Mesh> stickman = figure({0.92f, 0.92f, 0.95f, 1}, kTrousers, false);
    std::shared_ptr<engine::Mesh> robber = figure(kDark, kDark, false);
    std::shared_ptr<engine::Mesh> dressed = figure(kShirt, kTrousers, true);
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

void buildBody(engine::GameObject& root, const VehicleShape& shape) {
    auto* body = root.addComponent<CarBody>();
    body->bodyType = shape.type;
    body->preferredColor = shape.preferredColor;
    // The parts that lean with the car's tilt; the seats stay level under the body.
    engine::GameObject* tilt = engine::GameObject::create("Tilt", &root.transform());
    body->tiltableTransform = &tilt->transform();
    engine::GameObject* hull =
        part(tilt->transform(), "Hull", engine::mesh_builders::roundedBox(shape.hullSize, 0.14f, 1),
             {0, shape.hullY, 0}, {1, 1, 1, 1});
    body->colorableRenderers.push_back({hull->getComponent<engine::MeshRenderer>(), {}, 0.0f});
    // A car takes its road's colour: a dark rim round the body keeps it apart from the road it drives on.
    auto* outline = root.addComponent<engine::MeshOutline>();
    outline->outlineColor = {0.16f, 0.18f, 0.26f, 1};
    outline->outlineWidth = 0.035f;
    if (!shape.trim.empty()) {
        auto trim = engine::mesh_builders::merged(shape.trim);
        trim->setName("Trim");
        part(tilt->transform(), "Trim", trim, {}, engine::Color::white());
    }
    if (!shape.lights.empty()) {
        auto lights = engine::mesh_builders::merged(shape.lights);
        lights->setName("Lights");
        engine::GameObject* bar = part(tilt->transform(), "Lights", lights, {}, engine::Color::white());
        auto* flashing = root.addComponent<CarFlashingLights>();
        flashing->renderer = bar->getComponent<engine::MeshRenderer>();
        flashing->toColor = {0.35f, 0.35f, 0.4f, 1};
        flashing->duration = 0.4f;
    }
    // Each wheel turns about its axle; the tyre lies on its side inside it.
    for (size_t i = 0; i < shape.wheels.size(); ++i) {
        engine::GameObject* wheel =
            engine::GameObject::create("Wheel " + std::to_string(i + 1), &tilt->transform());
        wheel->transform().setLocalPosition(shape.wheels[i]);
        part(wheel->transform(), "Tyre", meshes().tyre, {}, kTyre, {0, 0, 90});
        body->wheels.emplace_back(&wheel->transform());
    }
    for (int i = 0; i < kCarSeats; ++i) {
        engine::GameObject* seat =
            engine::GameObject::create("Seat " + std::to_string(i + 1), &root.transform());
        seat->transform().setLocalPosition({i % 2 == 0 ? -0.2f : 0.2f, 0.6f, i < 2 ? 0.1f : -0.4f});
        body->pedestrianSeatOrientations.emplace_back(&seat->transform());
    }
    engine::GameObject* angry = engine::GameObject::create("AngryPedestrian", &tilt->transform());
    angry->transform().setLocalPosition(shape.angryAt);
    body->angryPedestrianOrientation = &angry->transform();
}

void buildRiderBody(engine::GameObject& root, const RiderShape& shape) {
    RiderCarBody* body =
        shape.walker ? root.addComponent<PedestrianCarBody>() : root.addComponent<RiderCarBody>();
    body->bodyType = shape.type;
    body->agentRadius = shape.agentRadius;
    body->pathPadding = shape.pathPadding;
    // A walker keeps upright; a vehicle and its rider lean into the turns together.
    engine::GameObject* tilt = engine::GameObject::create("Tilt", &root.transform());
    if (shape.walker)
        body->tiltEffect = false;
    else
        body->tiltableTransform = &tilt->transform();
    auto frame = engine::mesh_builders::merged(shape.frame);
    frame->setName("Frame");
    engine::GameObject* framePart = part(tilt->transform(), "Frame", frame, {}, {1, 1, 1, 1});
    body->colorableRenderers.push_back({framePart->getComponent<engine::MeshRenderer>(), {}, 0.0f});
    if (!shape.trim.empty()) {
        auto trim = engine::mesh_builders::merged(shape.trim);
        trim->setName("Trim");
        part(tilt->transform(), "Trim", trim, {}, engine::Color::white());
    }
    if (!shape.wheels.empty()) {
        auto tyre = engine::mesh_builders::cylinder(shape.wheelRadius, shape.wheelWidth, 10);
        for (size_t i = 0; i < shape.wheels.size(); ++i) {
            engine::GameObject* wheel =
                engine::GameObject::create("Wheel " + std::to_string(i + 1), &tilt->transform());
            wheel->transform().setLocalPosition(shape.wheels[i]);
            part(wheel->transform(), "Tyre", tyre, {}, kTyre, {0, 0, 90});
            body->wheels.emplace_back(&wheel->transform());
        }
    }
    engine::GameObject* riderObject = engine::GameObject::create("Rider", &tilt->transform());
    riderObject->transform().setLocalPosition(shape.riderAt);
    body->riderPedestrian = riderObject->addComponent<Pedestrian>();
    for (size_t i = 0; i < shape.seats.size(); ++i) {
        engine::GameObject* seat =
            engine::GameObject::create("Seat " + std::to_string(i + 1), &tilt->transform());
        seat->transform().setLocalPosition(shape.seats[i]);
        body->pedestrianSeatOrientations.emplace_back(&seat->transform());
    }
    if (shape.walker) body->pedestrianSittingAnimation = "Walk";
    // The rider waves from its own place; the anchor marks it for whoever looks for one.
    body->angryPedestrianOrientation = &riderObject->transform();
}

void buildCar(engine::GameObject& root) {
    root.addComponent<CarPedestrian>();
    // The body rolls into its turns; the tilt runs once the body is built and has a part to lean.
    auto* tilt = root.addComponent<CarTilt>();
    tilt->axis = Axis::Z;
    tilt->setEnabled(false);
    engine::createBlobShadow(root.transform(), 1.2f, 2.05f)->addComponent<LevelGroundShadow>();
}

void buildPedestrian(engine::GameObject& root) {
    root.addComponent<Pedestrian>();
}

void buildSpecialPedestrian(engine::GameObject& root) {
    root.addComponent<SpecialPedestrian>();
}

void buildPedestrianBody(engine::GameObject& root, PedestrianBodyType type,
                         std::shared_ptr<engine::Mesh> mesh) {
    auto* body = root.addComponent<PedestrianBody>();
    body->bodyType = type;
    engine::GameObject* figureObject =
        part(root.transform(), "Figure", std::move(mesh), {}, engine::Color::white());
    body->renderer = figureObject->getComponent<engine::MeshRenderer>();
    // The figure keeps its own colours.
    body->assignRoadColor = false;
    if (auto* animator = PedestrianAnimations::addAnimator(root, figureObject->transform()))
        body->animator = animator;
}

void buildCoin(engine::GameObject& root) {
    root.addComponent<BoardCoinVisual>();
    part(root.transform(), "Coin", meshes().coin, {}, {1.0f, 0.8f, 0.15f, 1});
}

constexpr float kPoleHeight = 1.1f;
const engine::Color kPoleColor{0.55f, 0.58f, 0.64f, 1}, kSignColor{0.2f, 0.45f, 0.85f, 1},
    kPipeColor{0.42f, 0.62f, 0.4f, 1};

// The pole is made along its own z: the bus stop turns it upright (world Euler angles -90, -90, 0).
void buildBusStopView(engine::GameObject& root) {
    auto* view = root.addComponent<PedestrianBusStopView>();
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        auto shaft = engine::mesh_builders::cylinder(0.035f, kPoleHeight, 8);
        auto plate = engine::mesh_builders::roundedBox({0.36f, 0.05f, 0.3f}, 0.04f, 1);
        auto merged = engine::mesh_builders::merged(
            {{shaft, {0, 0, kPoleHeight * 0.5f}, {90, 0, 0}, {1, 1, 1}, kPoleColor},
             {plate, {0, 0, kPoleHeight}, {90, 0, 0}, {1, 1, 1}, kSignColor}});
        merged->setName("Bus Stop Pole");
        return merged;
    }();
    engine::GameObject* pole =
        part(root.transform(), "Pole", mesh, {0.35f, 0, 0.35f}, engine::Color::white());
    view->pole = &pole->transform();
}

// A short round pipe with its dark mouth on top; the count of pedestrians still to come lies over it on a
// small canvas facing the camera above the board.
void buildSpawnPipe(engine::GameObject& root) {
    auto* spawn = root.addComponent<SpawnPipe>();
    engine::GameObject* pipe =
        part(root.transform(), "Pipe", engine::mesh_builders::cylinder(0.32f, 0.3f, 16, 0.04f), {0, 0.15f, 0},
             kPipeColor);
    spawn->pipe = &pipe->transform();
    engine::GameObject* hole = part(pipe->transform(), "Hole",
                                    engine::mesh_builders::cylinder(0.22f, 0.02f, 16), {0, 0.15f, 0}, kDark);
    spawn->pipeHole = &hole->transform();

    engine::Text* text = addWorldSpaceText(root.transform(), "Count", {120, 80}, 0.006f, 64);
    engine::GameObject* canvasObject = &text->transform().parent()->gameObject();
    canvasObject->transform().setLocalPosition({0, 0.45f, 0});
    canvasObject->transform().setLocalEulerAngles({90, 0, 0});
    text->raycastTarget = false;
    spawn->textCanvas = canvasObject;
    spawn->text = text;
}

}  // namespace

std::vector<std::string> AgentVisualTemplates::carBodyPaths() {
    std::vector<std::string> paths;
    for (const VehicleShape& shape : vehicleShapes())
        paths.push_back(std::string(kCarBodyPrefix) + carBodyTypeName(shape.type));
    for (const RiderShape& shape : riderShapes())
        paths.push_back(std::string(kCarBodyPrefix) + carBodyTypeName(shape.type));
    return paths;
}

std::vector<std::string> AgentVisualTemplates::pedestrianBodyPaths() {
    std::vector<std::string> paths;
    for (PedestrianBodyType type :
         {PedestrianBodyType::Stickman, PedestrianBodyType::Robber, PedestrianBodyType::DressedStickman})
        paths.push_back(std::string(kPedestrianBodyPrefix) + pedestrianBodyTypeName(type));
    return paths;
}

void AgentVisualTemplates::registerFactories() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::RenderAssets::add(kCaptainCoatMesh, captainCoatFigure());
    engine::Resources::registerTemplateFactory(kCarPedestrian, buildCar);
    engine::Resources::registerTemplateFactory(kPedestrian, buildPedestrian);
    engine::Resources::registerTemplateFactory(kSpecialPedestrian, buildSpecialPedestrian);
    engine::Resources::registerTemplateFactory(kCoinVisual, buildCoin);
    engine::Resources::registerTemplateFactory(kBusStopView, buildBusStopView);
    engine::Resources::registerTemplateFactory(kSpawnPipe, buildSpawnPipe);
    for (const VehicleShape& shape : vehicleShapes())
        engine::Resources::registerTemplateFactory(
            std::string(kCarBodyPrefix) + carBodyTypeName(shape.type),
            [shape](engine::GameObject& root) { buildBody(root, shape); });
    for (const RiderShape& shape : riderShapes())
        engine::Resources::registerTemplateFactory(
            std::string(kCarBodyPrefix) + carBodyTypeName(shape.type),
            [&shape](engine::GameObject& root) { buildRiderBody(root, shape); });
    const std::pair<PedestrianBodyType, std::shared_ptr<engine::Mesh> AgentMeshes::*> figures[] = {
        {PedestrianBodyType::Stickman, &AgentMeshes::stickman},
        {PedestrianBodyType::Robber, &AgentMeshes::robber},
        {PedestrianBodyType::DressedStickman, &AgentMeshes::dressed}};
    for (const auto& [type, mesh] : figures)
        engine::Resources::registerTemplateFactory(
            std::string(kPedestrianBodyPrefix) + pedestrianBodyTypeName(type),
            [type = type, mesh = mesh](engine::GameObject& root) {
                buildPedestrianBody(root, type, meshes().*mesh);
            });
}

}  // namespace RoadSort
