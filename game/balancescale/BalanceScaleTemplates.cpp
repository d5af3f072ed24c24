#include "game/balancescale/BalanceScaleTemplates.h"

#include <map>
#include <memory>
#include <tuple>

#include "engine/content/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/rope/rope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/PhantomScaleBoxContainer.h"
#include "game/balancescale/PredefinedWeight.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleBox.h"
#include "game/balancescale/ScaleHook.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/ScaleRod.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/TouchableCubeObject.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightPlacedEffect.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/WeightStackHintArrow.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/util/WorldSpaceText.h"

namespace BalanceScale {

namespace {

// The drawn shapes. Each has the bounds of the unit cube or cylinder it replaced (weights are touched
// inside their body's bounds), only its edges and rims are rounded.
struct Shapes {
    std::shared_ptr<engine::Mesh> block = engine::mesh_builders::roundedBox({1, 1, 1}, 0.18f, 2);
    std::shared_ptr<engine::Mesh> disc = engine::mesh_builders::cylinder(0.5f, 2.0f, 16, 0.3f);
    std::shared_ptr<engine::Mesh> post = engine::mesh_builders::cylinder(0.5f, 2.0f, 10, 0.0f);
    std::shared_ptr<engine::Mesh> foot = engine::mesh_builders::cylinder(0.5f, 1.0f, 16, 0.25f);
    std::shared_ptr<engine::Mesh> knob = engine::mesh_builders::sphere(0.5f, 12, 8);
};

const Shapes& shapes() {
    static const Shapes s;
    return s;
}

// A rounded box made in its own size (so its roundings stay round), shared by every body of that size.
std::shared_ptr<engine::Mesh> boxOf(engine::Vector3 size, float radius) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Mesh>> made;
    auto& mesh = made[{size.x, size.y, size.z, radius}];
    if (!mesh) mesh = engine::mesh_builders::roundedBox(size, radius, 2);
    return mesh;
}

std::shared_ptr<engine::Mesh> meshOf(engine::PrimitiveType type) {
    switch (type) {
        case engine::PrimitiveType::Cube:
            return shapes().block;
        case engine::PrimitiveType::Cylinder:
            return shapes().disc;
        case engine::PrimitiveType::Sphere:
            return shapes().knob;
        default:
            return engine::primitives::shared(type);
    }
}

// A child mesh of the given shape and scale under `parent`, with a material of its own.
engine::GameObject* addBody(engine::GameObject& parent, std::shared_ptr<engine::Mesh> mesh,
                            engine::Vector3 scale, engine::Color color, const char* name = "Body") {
    auto* body = engine::GameObject::create(name, &parent.transform());
    body->transform().setLocalScale(scale);
    body->addComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* renderer = body->addComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(*engine::primitives::defaultMaterial());
    material->setColor(color);
    renderer->setSharedMaterial(std::move(material));
    return body;
}

template <class W>
void buildWeight(engine::GameObject& root, engine::PrimitiveType type, engine::Vector3 bodyScale) {
    addBody(root, meshOf(type), bodyScale, engine::Color::white());
    auto* weight = root.addComponent<W>();
    auto* collider = root.addComponent<engine::BoxCollider>();
    weight->collider = collider;
    auto* outline = root.addComponent<engine::MeshOutline>();
    outline->outlineColor = engine::Color::black();
    outline->setEnabled(false);
}

// The weight's value on its front (towards the camera), on a small world-space canvas.
void addValueLabel(engine::GameObject& root, Weight& weight) {
    engine::Text* text = addWorldSpaceText(root.transform(), "Label", {100, 100}, 0.004f, 64);
    text->transform().parent()->setLocalPosition({0, 0.22f, -0.24f});
    weight.text = text;
}

void buildHintMark(engine::GameObject& root, engine::PrimitiveType type, engine::Color color, bool under) {
    addBody(root, meshOf(type), {0.25f, 0.25f, 0.25f}, color);
    root.addComponent<Hint::WeightStackHintArrow>()->underStack = under;
}

// A short burst that removes itself when it is over.
engine::ParticleSystem* buildBurst(engine::GameObject& root, float seconds, float particlesPerSecond) {
    auto* particles = root.addComponent<engine::ParticleSystem>();
    particles->duration = seconds;
    particles->loop = false;
    particles->stopAction = engine::ParticleSystemStopAction::Destroy;
    particles->emission.rateOverTime = particlesPerSecond;
    root.addComponent<engine::ParticleSystemRenderer>();
    return particles;
}

constexpr float kHookX = 1.6f;
constexpr float kPlateDrop = BalanceScaleTemplates::kPlateDrop;
// Scales of a group stand this far apart.
constexpr float kScaleSpacing = 5.5f;
constexpr float kStackSpacing = 0.9f;
// The plate hangs from its chains: it swings but stays level, and settles quickly.
constexpr float kPlateMass = 1.0f;
constexpr float kPlateDrag = 2.0f;

engine::Transform* addPoint(engine::GameObject& parent, const char* name, engine::Vector3 local) {
    auto* point = engine::GameObject::create(name, &parent.transform());
    point->transform().setLocalPosition(local);
    return &point->transform();
}

void buildPlate(engine::GameObject& root, int stackCount) {
    auto* plate = root.addComponent<ScalePlate>();
    const float width = kStackSpacing * float(stackCount);
    addBody(root, boxOf({width + 0.3f, 0.08f, 1.0f}, 0.035f), {1, 1, 1}, {0.75f, 0.62f, 0.45f, 1});
    plate->leftAnchor = addPoint(root, "LeftAnchor", {-width * 0.5f, 0, 0});
    plate->rightAnchor = addPoint(root, "RightAnchor", {width * 0.5f, 0, 0});
    // Gravity comes on when the plate starts, by which time its chains hold it.
    auto* body = root.addComponent<engine::Rigidbody>();
    body->setMass(kPlateMass);
    body->setDrag(kPlateDrag);
    body->setUseGravity(false);
    body->setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                         engine::RigidbodyConstraints::FreezePositionZ);
    for (int i = 0; i < stackCount; ++i) {
        auto* object = engine::GameObject::create("WeightStack", &root.transform());
        object->transform().setLocalPosition(
            {(float(i) - float(stackCount - 1) * 0.5f) * kStackSpacing, 0.3f, 0});
        auto* stack = object->addComponent<WeightStack>();
        auto* cube = engine::GameObject::create("TouchBox", &object->transform());
        cube->transform().setLocalPosition({0, 0.5f, 0});
        cube->transform().setLocalScale({kStackSpacing, 1.2f, 1.0f});
        stack->touchableCube = cube->addComponent<TouchableCubeObject>();
        plate->addWeightStack(stack);
    }
}

// The rope solver of a scale group: the chains its hooks hang their plates by run in it.
void addRopeSolver(engine::GameObject& group) {
    engine::GameObject::create("RopeSolver", &group.transform())->addComponent<engine::RopeSolver>();
}

// The camera frames the group's scales once the level has started.
CameraMultiTargetDefinition* addFraming(engine::GameObject& group,
                                        const std::vector<engine::GameObject*>& scales) {
    auto* framing =
        engine::GameObject::create("Camera", &group.transform())->addComponent<CameraMultiTargetDefinition>();
    for (engine::GameObject* scale : scales)
        framing->cameraGameObjects.emplace_back(scale);
    // Beyond the outer plates, which the controller adds when it starts; below, room for the spare box.
    framing->paddingLeft = framing->paddingRight = 0.8f;
    framing->paddingUp = 1.0f;
    framing->paddingDown = 3.8f;
    framing->assignOnStart = true;
    framing->orientCameraImmediatelyWhenAssigned = true;
    return framing;
}

// A scale: a rod on a post with a hook at either end; plates come from buildPlate.
Scale* buildScale(engine::GameObject& root, int stacksPerPlate) {
    auto* scale = root.addComponent<Scale>();
    addBody(root, shapes().post, {0.15f, 1.0f, 0.15f}, {0.5f, 0.5f, 0.55f, 1})
        ->transform()
        .setLocalPosition({0, -1.0f, 0});
    // The post's foot and the cap on its pivot.
    addBody(root, shapes().foot, {0.7f, 0.12f, 0.7f}, {0.45f, 0.45f, 0.5f, 1}, "Foot")
        ->transform()
        .setLocalPosition({0, -2.0f, 0});
    addBody(root, shapes().knob, {0.26f, 0.26f, 0.26f}, {0.62f, 0.62f, 0.68f, 1}, "Pivot")
        ->transform()
        .setLocalPosition({0, 0, -0.05f});
    auto* rodObject = engine::GameObject::create("Rod", &root.transform());
    auto* rod = rodObject->addComponent<ScaleRod>();
    addBody(*rodObject, boxOf({kHookX * 2 + 0.3f, 0.12f, 0.15f}, 0.05f), {1, 1, 1}, {0.55f, 0.55f, 0.6f, 1});
    scale->rod = rod;
    for (bool left : {true, false}) {
        const float x = left ? -kHookX : kHookX;
        auto* hookObject =
            engine::GameObject::create(left ? "LeftHook" : "RightHook", &rodObject->transform());
        hookObject->transform().setLocalPosition({x, 0, 0});
        auto* hook = hookObject->addComponent<ScaleHook>();
        hook->leftHook = addPoint(*hookObject, "LeftPoint", {-0.1f, 0, 0});
        hook->rightHook = addPoint(*hookObject, "RightPoint", {0.1f, 0, 0});
        (left ? rod->leftHook : rod->rightHook) = hook;
        if (stacksPerPlate <= 0) continue;
        auto* plateObject = engine::GameObject::create(left ? "LeftPlate" : "RightPlate", &root.transform());
        plateObject->transform().setLocalPosition({x, -kPlateDrop, 0});
        buildPlate(*plateObject, stacksPerPlate);
        hook->plate = plateObject->getComponent<ScalePlate>();
    }
    return scale;
}

// The spare box: a low box on the table with a phantom stack standing on it; its root stands `drop`
// below the group's origin.
void buildPhantomBox(engine::GameObject& root, float drop) {
    root.transform().setLocalPosition({0, -drop, 0});
    addBody(root, boxOf({kStackSpacing + 0.3f, 0.4f, 1.0f}, 0.08f), {1, 1, 1}, {0.55f, 0.42f, 0.3f, 1});
    auto* container = root.addComponent<PhantomScaleBoxContainer>();
    container->box = root.addComponent<ScaleBox>();
    auto* object = engine::GameObject::create("WeightStack", &root.transform());
    object->transform().setLocalPosition({0, 0.2f, 0});
    auto* stack = object->addComponent<WeightStack>();
    stack->isPhantom = true;
    auto* cube = engine::GameObject::create("TouchBox", &object->transform());
    cube->transform().setLocalPosition({0, 0.5f, 0});
    cube->transform().setLocalScale({kStackSpacing, 1.2f, 1.0f});
    stack->touchableCube = cube->addComponent<TouchableCubeObject>();
    container->weightStack = stack;
}

}  // namespace

void BalanceScaleTemplates::registerFactories() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::PrimitiveType;
    engine::Resources::registerTemplateFactory(kWeight, [](engine::GameObject& root) {
        // Scaled up to 2.2 times by its value: one stack wide on a plate.
        buildWeight<Weight>(root, PrimitiveType::Cube, {0.38f, 0.19f, 0.38f});
    });
    engine::Resources::registerTemplateFactory(kWeightCard, [](engine::GameObject& root) {
        buildWeight<Weight>(root, PrimitiveType::Cube, {0.7f, 0.12f, 1});
    });
    engine::Resources::registerTemplateFactory(kPredefinedWeight, [](engine::GameObject& root) {
        // Scaled up to 1.8 times by its kind: a tall stack still fits the framed scale. The body stands on
        // the weight's origin, so weights of different sizes stack without overlapping.
        buildWeight<PredefinedWeight>(root, PrimitiveType::Cylinder, {0.45f, 0.22f, 0.45f});
        root.transform().find("Body")->setLocalPosition({0, 0.22f, 0});
        addValueLabel(root, *root.getComponent<PredefinedWeight>());
    });
    engine::Resources::registerTemplateFactory(kHintArrow, [](engine::GameObject& root) {
        buildHintMark(root, PrimitiveType::Sphere, engine::Color::white(), false);
    });
    engine::Resources::registerTemplateFactory(kHintCheckmark, [](engine::GameObject& root) {
        buildHintMark(root, PrimitiveType::Sphere, {0.2f, 0.8f, 0.3f, 1}, false);
    });
    engine::Resources::registerTemplateFactory(kHintCross, [](engine::GameObject& root) {
        buildHintMark(root, PrimitiveType::Cube, {0.9f, 0.2f, 0.2f, 1}, true);
    });
    for (int n = 1; n <= 3; ++n)
        engine::Resources::registerTemplateFactory(kScalePlates[n - 1], [n](engine::GameObject& root) {
            // Hung below its hook: the layout generator moves it along x only.
            root.transform().setLocalPosition({0, -kPlateDrop, 0});
            buildPlate(root, n);
        });
    engine::Resources::registerTemplateFactory(kSortScaleGroup, [](engine::GameObject& root) {
        auto* scaleObject = engine::GameObject::create("Scale", &root.transform());
        root.addComponent<SortScaleController>()->scales.emplace_back(buildScale(*scaleObject, 0));
        addRopeSolver(root);
        addFraming(root, {scaleObject});
    });
    for (int n = 2; n <= 3; ++n)
        engine::Resources::registerTemplateFactory(kSortScaleGroups[n - 1], [n](engine::GameObject& root) {
            auto* controller = root.addComponent<SortScaleController>();
            std::vector<engine::GameObject*> scaleObjects;
            for (int i = 0; i < n; ++i) {
                auto* scaleObject = engine::GameObject::create("Scale", &root.transform());
                scaleObject->transform().setLocalPosition(
                    {(float(i) - float(n - 1) * 0.5f) * kScaleSpacing, 0, 0});
                controller->scales.emplace_back(buildScale(*scaleObject, 0));
                scaleObjects.push_back(scaleObject);
            }
            addRopeSolver(root);
            addFraming(root, scaleObjects);
        });
    engine::Resources::registerTemplateFactory(kCountScale, [](engine::GameObject& root) {
        auto* scaleObject = engine::GameObject::create("Scale", &root.transform());
        root.addComponent<CountScaleController>()->scales.emplace_back(buildScale(*scaleObject, 1));
        addRopeSolver(root);
    });
    engine::Resources::registerTemplateFactory(kCountScaleGroup, [](engine::GameObject& root) {
        auto* scaleObject = engine::GameObject::create("Scale", &root.transform());
        root.addComponent<CountScaleController>()->scales.emplace_back(buildScale(*scaleObject, 0));
        addRopeSolver(root);
        // The camera frames the scale's centre: room for the plates at either side, the stacks above
        // them and the spare box below.
        CameraMultiTargetDefinition* framing = addFraming(root, {scaleObject});
        framing->paddingLeft = framing->paddingRight = 3.0f;
        framing->paddingUp = 3.0f;
        framing->paddingDown = 3.7f;
    });
    engine::Resources::registerTemplateFactory(kPhantomBoxMultiple,
                                               [](engine::GameObject& root) { buildPhantomBox(root, 3.1f); });
    engine::Resources::registerTemplateFactory(kPhantomBoxSingle,
                                               [](engine::GameObject& root) { buildPhantomBox(root, 3.1f); });
    engine::Resources::registerTemplateFactory(kScaleBalanceEffect,
                                               [](engine::GameObject& root) { buildBurst(root, 0.5f, 60); });
    engine::Resources::registerTemplateFactory(kWeightPlacedEffect, [](engine::GameObject& root) {
        engine::ParticleSystem* particles = buildBurst(root, 0.2f, 40);
        root.addComponent<WeightPlacedEffect>()->coloredParticles1.emplace_back(particles);
    });
    engine::Resources::registerTemplateFactory(kWeightCelebrationEffect,
                                               [](engine::GameObject& root) { buildBurst(root, 0.6f, 50); });
}

std::vector<CountWeightConfig> BalanceScaleTemplates::defaultWeightKinds() {
    return {
        {WeightSize::Small, 2, {0.36f, 0.78f, 0.42f, 1}, {0.8f, 0.8f, 0.8f}},
        {WeightSize::Medium, 3, {0.33f, 0.55f, 0.92f, 1}, {1.0f, 1.0f, 1.0f}},
        {WeightSize::Big, 5, {0.93f, 0.4f, 0.33f, 1}, {1.3f, 1.3f, 1.3f}},
        {WeightSize::Medium, 4, {0.62f, 0.42f, 0.86f, 1}, {1.15f, 1.15f, 1.15f}},
        {WeightSize::Small, 1, {0.95f, 0.8f, 0.3f, 1}, {0.65f, 0.65f, 0.65f}},
        {WeightSize::Big, 7, {0.35f, 0.35f, 0.4f, 1}, {1.45f, 1.45f, 1.45f}},
    };
}

}  // namespace BalanceScale
