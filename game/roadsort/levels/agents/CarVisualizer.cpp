/*
 * Connects to one spawner's spawn event and, for each agent announced, makes a car under this
 * object, ties it to the agent and lifts it to the road. Both initialize() and
 * setPathAgentSpawner() go through subscribe(), which leaves at most one connection. addAgent()
 * calls the virtual instantiateAgent(), so the police variant changes only how a car is made,
 * while binding, listing and height stay shared.
 */
#include "game/roadsort/levels/agents/CarVisualizer.h"

#include <memory>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/services/SoundModel.h"
#include "game/util/Cooldown.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void CarVisualizer::describe(engine::TypeBuilder<CarVisualizer>& t) {
    t.field("spawner", &CarVisualizer::spawner).field("bodyType", &CarVisualizer::bodyType);
}

void CarVisualizer::initialize() {
    subscribe(spawner.get());
}

void CarVisualizer::subscribe(PathAgentSpawner* to) {
    // Dropping the old connection first matters when a spawner is set before initialize() runs: it
    // is then connected a second time, and two live connections would make two cars per agent. A
    // null spawner leaves nothing connected.
    spawnConnection_.disconnect();
    if (!to) return;
    spawnConnection_ =
        to->spawnListeners.connect([this](PathAgent* agent) { handleAgentSpawned(agent); }, this);
}

void CarVisualizer::setPathAgentSpawner(PathAgentSpawner* newSpawner) {
    if (newSpawner == spawner.get()) return;
    // Held once, and only for the spawner it serves.
    subscribe(newSpawner);
    spawner = newSpawner;
}

float CarVisualizer::roadOffsetY() const {
    const RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true);
    return level ? level->getRoadOffsetY() : 0.0f;
}

CarPedestrian* CarVisualizer::instantiateAgent() {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    const engine::GameObject* prefab = refs ? refs->carPedestrian.get() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* copy = PrefabUtils::instantiatePrefab(*prefab, &transform());
    auto* car = copy ? copy->getComponent<CarPedestrian>() : nullptr;
    if (!car) {
        // A template without a CarPedestrian would otherwise leave a stray copy under the
        // visualizer.
        if (copy) engine::destroy(copy);
        return nullptr;
    }
    car->color = color;
    car->setVisualizer(this);
    car->setCarBody(bodyType);
    return car;
}

void CarVisualizer::addAgent(PathAgent* agent) {
    CarPedestrian* visual = instantiateAgent();
    if (!visual) return;
    visual->setAgent(agent);
    agents.emplace_back(visual);
    if (!visual->initializeBody())
        engine::Log::error("No car body template in RoadSortPrefRefs.carBodies", &gameObject());
    // The offset is added to where the copy already stands: a road height of 0.5 moves it up by
    // 0.4, and without a level above it sinks by 0.1.
    visual->transform().setPosition(visual->transform().position() +
                                    engine::Vector3::up() * (roadOffsetY() - kBelowRoad));
}

float CarVisualizer::getAgentRadiusOverride() const {
    const CarBody* body = CarBody::getPrefab(bodyType);
    return body ? body->agentRadius : 0.0f;
}

void CarVisualizer::onDestroy() {
    for (PathAgentVisual* visual : getAgentVisuals())
        engine::destroy(&visual->gameObject());
    agents.clear();
    // Without this a later spawn would call into a destroyed visualizer.
    spawnConnection_.disconnect();
    PathAgentVisualizer::onDestroy();
}

CarPedestrian* PoliceCarVisualizer::instantiateAgent() {
    CarPedestrian* car = CarVisualizer::instantiateAgent();
    if (!car) return nullptr;
    // Replaces the body type the base has just set, before addAgent() asks for the body.
    car->setCarBody(CarBodyType::Police);
    // One cooldown per car, so two police cars may sound within the same 6 seconds; the listener's
    // share keeps it alive after this method returns.
    auto cooldown = std::make_shared<Cooldown>(kSirenCooldown);
    engine::Handle<CarPedestrian> carHandle(car);
    car->pedestrianPickupListeners.connect(
        [cooldown, carHandle](Pedestrian*) {
            const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
            SoundModel* siren = refs ? refs->policeSirenSound.get() : nullptr;
            // The cooldown is asked last, so a pick-up without a sound or a car never reaches it.
            if (!siren || !carHandle || !cooldown->canActivate()) return;
            siren->play(carHandle->gameObject());
        },
        car);
    return car;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarVisualizer)
PP_TYPE_IMPL(RoadSort::PoliceCarVisualizer)
