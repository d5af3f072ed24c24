#include "game/roadsort/levels/agents/CarBody.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"

namespace RoadSort {

void CarBody::describe(engine::TypeBuilder<CarBody>& t) {
    t.field("bodyType", &CarBody::bodyType)
        .field("agentRadius", &CarBody::agentRadius)
        .field("pedestrianSeatOrientations", &CarBody::pedestrianSeatOrientations)
        .field("moveForwardWhenEnteringTunnel", &CarBody::moveForwardWhenEnteringTunnel)
        .field("scaleWhenEnteringTunnel", &CarBody::scaleWhenEnteringTunnel)
        .field("requiredRoadColor", &CarBody::requiredRoadColor)
        .field("pathPadding", &CarBody::pathPadding)
        .field("spawnDelayWhenMaxAgentsSpawned", &CarBody::spawnDelayWhenMaxAgentsSpawned);
}

const CarBody* CarBody::getPrefab(CarBodyType type) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!refs) return nullptr;
    const CarBody* first = nullptr;
    for (const auto& ref : refs->carBodies) {
        const engine::GameObject* object = ref.get();
        const CarBody* body = object ? object->getComponent<CarBody>() : nullptr;
        if (!body) continue;
        if (body->bodyType == type) return body;
        if (!first) first = body;
    }
    return first;
}

void CarBody::setColor(Common::ColorType colorType) {
    const engine::Color color = Common::ColorTypeHelper::getColor(colorType);
    for (engine::MeshRenderer* renderer : getComponentsInChildren<engine::MeshRenderer>(true)) {
        auto material = engine::Material::create("Standard", "Car Body");
        material->setColor(color);
        renderer->setSharedMaterials({material});
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarBody)
