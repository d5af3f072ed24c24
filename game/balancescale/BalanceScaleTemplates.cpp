#include "game/balancescale/BalanceScaleTemplates.h"

#include <memory>

#include "engine/content/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/PredefinedWeight.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightPlacedEffect.h"
#include "game/balancescale/WeightStackHintArrow.h"

namespace BalanceScale {

namespace {

// A child mesh of the given primitive and scale under `parent`, with a material of its own.
engine::GameObject* addBody(engine::GameObject& parent, engine::PrimitiveType type, engine::Vector3 scale,
                            engine::Color color) {
    auto* body = engine::GameObject::create("Body", &parent.transform());
    body->transform().setLocalScale(scale);
    body->addComponent<engine::MeshFilter>()->setSharedMesh(engine::primitives::shared(type));
    auto* renderer = body->addComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(*engine::primitives::defaultMaterial());
    material->setColor(color);
    renderer->setSharedMaterial(std::move(material));
    return body;
}

template <class W>
void buildWeight(engine::GameObject& root, engine::PrimitiveType type, engine::Vector3 bodyScale) {
    addBody(root, type, bodyScale, engine::Color::white());
    auto* weight = root.addComponent<W>();
    auto* collider = root.addComponent<engine::BoxCollider>();
    weight->collider = collider;
    auto* outline = root.addComponent<engine::MeshOutline>();
    outline->outlineColor = engine::Color::black();
    outline->setEnabled(false);
}

void buildHintMark(engine::GameObject& root, engine::PrimitiveType type, engine::Color color, bool under) {
    addBody(root, type, {0.25f, 0.25f, 0.25f}, color);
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

}  // namespace

void BalanceScaleTemplates::registerFactories() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::PrimitiveType;
    engine::Resources::registerTemplateFactory(kWeight, [](engine::GameObject& root) {
        buildWeight<Weight>(root, PrimitiveType::Cube, {1, 0.5f, 1});
    });
    engine::Resources::registerTemplateFactory(kWeightCard, [](engine::GameObject& root) {
        buildWeight<Weight>(root, PrimitiveType::Cube, {0.7f, 0.12f, 1});
    });
    engine::Resources::registerTemplateFactory(kPredefinedWeight, [](engine::GameObject& root) {
        buildWeight<PredefinedWeight>(root, PrimitiveType::Cylinder, {0.8f, 0.4f, 0.8f});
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
    };
}

}  // namespace BalanceScale
