/*
 * Turns spawned agents into pedestrian visuals. The spawner's event leads to addAgent, which asks
 * the virtual instantiateAgent for a configured copy, gives it the agent, records it and only then
 * builds its body. The special variant replaces just the instantiateAgent step, so the rest of the
 * path is shared.
 */
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"

#include "engine/scene/game_object.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void PedestrianVisualizer::describe(engine::TypeBuilder<PedestrianVisualizer>& t) {
    t.field("spawner", &PedestrianVisualizer::spawner).field("bodyType", &PedestrianVisualizer::bodyType);
}

void PedestrianVisualizer::initialize() {
    // Dropping the old connection first means a repeated call does not create two visuals per
    // agent.
    spawnConnection_.disconnect();
    if (spawner)
        spawnConnection_ =
            spawner->spawnListeners.connect([this](PathAgent* agent) { handleAgentSpawned(agent); }, this);
}

float PedestrianVisualizer::roadOffsetY() const {
    // A visualizer outside a level gets an offset of 0, so nothing is lifted.
    const RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true);
    return level ? level->getRoadOffsetY() : 0.0f;
}

Pedestrian* PedestrianVisualizer::instantiateAgent() {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    return instantiateFrom(refs ? refs->pedestrian.get() : nullptr);
}

Pedestrian* PedestrianVisualizer::instantiateFrom(const engine::GameObject* prefab) {
    if (!prefab) return nullptr;
    engine::GameObject* copy = PrefabUtils::instantiatePrefab(*prefab, &transform());
    auto* pedestrian = copy ? copy->getComponent<Pedestrian>() : nullptr;
    if (!pedestrian) {
        // A copy without a Pedestrian is destroyed here, as the caller receives only null and
        // could not remove it.
        if (copy) engine::destroy(copy);
        return nullptr;
    }
    // These are set before the copy is returned because addAgent builds the body from it
    // afterwards.
    pedestrian->color = color;
    pedestrian->bodyType = bodyType;
    pedestrian->accessories = accessories;
    pedestrian->setVisualizer(this);
    return pedestrian;
}

void PedestrianVisualizer::addAgent(PathAgent* agent) {
    Pedestrian* visual = instantiateAgent();
    if (!visual) return;
    visual->setAgent(agent);
    agents.emplace_back(visual);
    visual->initializeBody();
}

void PedestrianVisualizer::onDestroy() {
    for (PathAgentVisual* visual : getAgentVisuals())
        engine::destroy(&visual->gameObject());
    agents.clear();
    spawnConnection_.disconnect();
    PathAgentVisualizer::onDestroy();
}

Pedestrian* SpecialPedestrianVisualizer::instantiateAgent() {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    // Either missing registry or missing special template leads to the plain path. The base method
    // is called by its qualified name, as a virtual call would come straight back here.
    const engine::GameObject* special = refs ? refs->specialPedestrian.get() : nullptr;
    // Content that names no special template still shows the pedestrian, as a plain one.
    Pedestrian* pedestrian = special ? instantiateFrom(special) : PedestrianVisualizer::instantiateAgent();
    // Applied to the plain fallback as well, and before addAgent hands over the agent.
    if (pedestrian) pedestrian->positionOffset = engine::Vector3::up() * roadOffsetY();
    return pedestrian;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianVisualizer)
PP_TYPE_IMPL(RoadSort::SpecialPedestrianVisualizer)
