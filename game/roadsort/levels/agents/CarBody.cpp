/*
 * Finds, tints and animates vehicle bodies. getPrefab picks a const template from the registry;
 * CarPedestrian instantiates it, then calls setColor and initialize on the copy, never on the
 * template. The choice of road visualizer is a static function of body type and look, and the
 * member version feeds it this body's type and the current flag. showAngryPedestrian and
 * hideAngryPedestrian form a pair: the pointer the first returns is what the second shrinks and
 * destroys, and the body itself does not remember it.
 */
#include "game/roadsort/levels/agents/CarBody.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/visuals/CarPathVisualizers.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/util/ColorUtils.h"
#include "game/util/PrefabUtils.h"
#include "game/util/RotateBehaviours.h"

namespace RoadSort {

// initialized_ is left out on purpose of this list of authored fields: it is run state of one
// instance.
void CarBody::describe(engine::TypeBuilder<CarBody>& t) {
    t.field("bodyType", &CarBody::bodyType)
        .field("preferredColor", &CarBody::preferredColor)
        .field("pedestrianSeatOrientations", &CarBody::pedestrianSeatOrientations)
        .field("colorableRenderers", &CarBody::colorableRenderers)
        .field("tiltableTransform", &CarBody::tiltableTransform)
        .field("angryPedestrianOrientation", &CarBody::angryPedestrianOrientation)
        .field("speedMultiplier", &CarBody::speedMultiplier)
        .field("pedestrianSittingAnimation", &CarBody::pedestrianSittingAnimation)
        .field("moveForwardWhenEnteringTunnel", &CarBody::moveForwardWhenEnteringTunnel)
        .field("scaleWhenEnteringTunnel", &CarBody::scaleWhenEnteringTunnel)
        .field("tiltEffect", &CarBody::tiltEffect)
        .field("smoothOrientation", &CarBody::smoothOrientation)
        .field("pathPadding", &CarBody::pathPadding)
        .field("spawnDelayWhenMaxAgentsSpawned", &CarBody::spawnDelayWhenMaxAgentsSpawned)
        .field("requiredRoadColor", &CarBody::requiredRoadColor)
        .field("agentRadius", &CarBody::agentRadius)
        .field("rotateWheelsOnlyWhenZoomedIn", &CarBody::rotateWheelsOnlyWhenZoomedIn)
        .field("wheels", &CarBody::wheels);
}

const CarBody* CarBody::getPrefab(CarBodyType type) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!refs) return nullptr;
    const CarBody* first = nullptr;
    // One pass in registry order: an exact match returns at once, while the first usable body is
    // kept as the fallback. Empty references and objects without a CarBody are skipped, so they
    // can't become the fallback. With a van and a taxi registered, asking for a camel gives the
    // van.
    for (const auto& ref : refs->carBodies) {
        const engine::GameObject* object = ref.get();
        const CarBody* body = object ? object->getComponent<CarBody>() : nullptr;
        if (!body) continue;
        if (body->bodyType == type) return body;
        if (!first) first = body;
    }
    return first;
}

const engine::TypeInfo* CarBody::pathVisualizerTypeFor(CarBodyType type, bool subwayMapGraphics) {
    if (subwayMapGraphics) return &engine::TypeRegistry::get<SubwayMapPathVisualizer>();
    switch (type) {
        case CarBodyType::BulletTrain:
            return &engine::TypeRegistry::get<BulletTrainPathVisualizer>();
        case CarBodyType::Locomotive:
        case CarBodyType::TrainWagon:
        case CarBodyType::Tram:
            return &engine::TypeRegistry::get<TrainPathVisualizer>();
        case CarBodyType::Camel:
            return &engine::TypeRegistry::get<WideLinePathVisualizer>();
        // A new body type lands here until it gets a case of its own, so a new rail vehicle has to
        // be listed above to get train tracks.
        default:
            return &engine::TypeRegistry::get<CarPathVisualizer>();
    }
}

const engine::TypeInfo* CarBody::getPathVisualizerType() const {
    const FeatureFlags* flags = FeatureFlags::Instance();
    // Without a FeatureFlags instance the subway look counts as off.
    return pathVisualizerTypeFor(bodyType, flags && flags->subwayMapGraphics.enabled());
}

void CarBody::initialize(bool bonusLevel) {
    if (initialized_) return;
    // Set before the wheel check, so a first call that leaves the wheels still also uses up the
    // single run: a later call with bonusLevel true adds nothing. It also keeps a wheel from
    // getting two turning components.
    initialized_ = true;
    if (rotateWheelsOnlyWhenZoomedIn && !bonusLevel) return;
    for (const auto& handle : wheels) {
        engine::Transform* wheel = handle.get();
        if (!wheel) continue;
        auto* turning = wheel->gameObject().addComponent<RotateWheelAccordingToMovement>();
        turning->target = wheel;
        // At 150 degrees per unit driven, a wheel makes a full turn every 2.4 units.
        turning->rotation = kWheelRotation;
    }
}

Pedestrian* CarBody::showAngryPedestrian() {
    engine::Transform* at = angryPedestrianOrientation.get();
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    const engine::GameObject* prefab = refs ? refs->pedestrian.get() : nullptr;
    if (!at || !prefab) return nullptr;
    engine::GameObject* copy = PrefabUtils::instantiatePrefab(*prefab, at);
    auto* pedestrian = copy ? copy->getComponent<Pedestrian>() : nullptr;
    // A copy without a Pedestrian component is destroyed again, so a failed call leaves no stray
    // object under the body.
    if (!pedestrian) {
        if (copy) engine::destroy(copy);
        return nullptr;
    }
    pedestrian->setMovement(Pedestrian::Movement::Wave);
    // The copy's own scale has to be read before it is zeroed, since it is the size the tween
    // grows back to.
    const engine::Vector3 full = copy->transform().localScale();
    copy->transform().setLocalScale(engine::Vector3{});
    engine::tween::scale(&copy->transform(), full, kAngryPedestrianGrowSeconds);
    return pedestrian;
}

void CarBody::hideAngryPedestrian(Pedestrian* pedestrian) {
    if (!pedestrian) return;
    engine::tween::scale(&pedestrian->transform(), 0.0f, kAngryPedestrianHideSeconds);
    // The destruction is delayed to 0.5 seconds, past the 0.25 second shrink, so the figure is
    // gone from view before its object goes.
    engine::destroy(&pedestrian->gameObject(), kAngryPedestrianDestroySeconds);
}

void CarBody::setColor(Common::ColorType colorType) {
    const engine::Color color = Common::ColorTypeHelper::getColor(colorType);
    if (colorableRenderers.empty()) {
        // With no parts listed, every mesh renderer below, inactive ones included, has its whole
        // material list replaced by one new plain material, so textures and extra slots are lost.
        // A body that needs to keep them must list its parts.
        for (engine::MeshRenderer* renderer : getComponentsInChildren<engine::MeshRenderer>(true)) {
            auto material = engine::Material::create("Standard", "Car Body");
            material->setColor(color);
            renderer->setSharedMaterials({material});
        }
        return;
    }
    for (const ColorableRenderer& part : colorableRenderers) {
        engine::Renderer* renderer = part.renderer.get();
        if (!renderer) continue;
        if (part.materialIndexes.empty()) {
            if (auto material = renderer->material()) material->setColor(color);
            continue;
        }
        // A delta within 0.000001 of zero counts as none and the road colour is used unchanged.
        const engine::Color shifted =
            std::fabs(part.rgbaDelta) > 1e-6f ? ColorUtils::set(color).deltaRgb(part.rgbaDelta).get() : color;
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->materials();
        // Indexes outside the renderer's slots and empty slots are skipped, so a wrong index in a
        // template leaves that slot untinted instead of failing.
        for (int index : part.materialIndexes)
            if (index >= 0 && size_t(index) < materials.size() && materials[size_t(index)])
                materials[size_t(index)]->setColor(shifted);
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarBody)
