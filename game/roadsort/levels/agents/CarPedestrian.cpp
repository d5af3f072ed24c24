/*
 * Runs a car's visual from building its body to letting its passengers out. initializeBody chooses
 * the body type, instantiates the template and passes its settings to the tilt and the agent.
 * pickUpPedestrian then seats visuals and records them in pickedUpPedestrians, the list that
 * hiding and dropping passengers work from. Dropping is a task that spreads the exits over time,
 * while tweens carry the movement.
 */
#include "game/roadsort/levels/agents/CarPedestrian.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/grid/traffic/CarTilt.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/util/IntVec2.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void CarPedestrian::describe(engine::TypeBuilder<CarPedestrian>& t) {
    t.field("bodyType", &CarPedestrian::bodyType).field("body", &CarPedestrian::body);
}

void CarPedestrian::setVisualizer(PathAgentVisualizer* v) {
    // Compared before the base call, which takes the new visualizer over; afterwards the two would
    // look equal and no listener would hear of the change.
    const bool changed = v != visualizer.get();
    PathAgentVisual::setVisualizer(v);
    if (changed) visualizerChangeListeners.invoke(v);
}

int CarPedestrian::getPickupCapacity() const {
    return body ? int(body->pedestrianSeatOrientations.size()) : 0;
}

std::vector<PathAgentVisual*> CarPedestrian::getPickedUpVisuals() const {
    std::vector<PathAgentVisual*> visuals;
    for (const auto& handle : pickedUpPedestrians)
        if (Pedestrian* p = handle.get()) visuals.push_back(p);
    return visuals;
}

void CarPedestrian::pickUp(PathAgentVisual* passenger) {
    // A visual that is not a Pedestrian casts to null, which pickUpPedestrian ignores.
    pickUpPedestrian(dynamic_cast<Pedestrian*>(passenger));
}

void CarPedestrian::pickUpPedestrian(Pedestrian* pedestrian) {
    if (!pedestrian) return;
    // Listeners run before the pedestrian joins the list, so one that counts pickedUpPedestrians
    // sees only those already aboard.
    pedestrianPickupListeners.invoke(pedestrian);
    // The list size before the addition is the new passenger's seat index.
    const size_t seat = pickedUpPedestrians.size();
    pickedUpPedestrians.emplace_back(pedestrian);
    // The previous visualizer lets go of the agent here, since from now on the car carries this
    // visual.
    if (PathAgentVisualizer* previous = pedestrian->visualizer.get())
        previous->removeAgent(pedestrian->agent.get());
    pedestrian->sitDown();
    if (body && !body->pedestrianSittingAnimation.empty())
        pedestrian->movementTriggers[Pedestrian::Movement::Sitting] = body->pedestrianSittingAnimation;
    // Passengers beyond the seats share the last one; a body without seats carries them at its root.
    const size_t seats = body ? body->pedestrianSeatOrientations.size() : 0;
    // With four seats, the fifth passenger has index 4 and gets min(4, 3) = 3, the last seat. A
    // seat whose transform is gone falls back to the car's root.
    engine::Transform* seatAt =
        seats > 0 ? body->pedestrianSeatOrientations[std::min(seat, seats - 1)].get() : nullptr;
    engine::Transform& shown = pedestrian->transform();
    // Parenting comes before the tweens because they aim at local zero, which must mean the seat's
    // own position and rotation.
    shown.setParent(seatAt ? seatAt : &transform());
    engine::tween::localMove(&shown, engine::Vector3{}, kSeatDuration);
    engine::tween::localRotate(&shown, engine::Vector3{}, kSeatDuration);
    engine::tween::scale(&shown, 1.0f, kSeatDuration);
}

bool CarPedestrian::isCoupledBehindLocomotive() const {
    const PathAgent* own = agent.get();
    const PathAgent* next = own ? own->nextAgent.get() : nullptr;
    const PathAgentVisualizer* shownBy = visualizer.get();
    if (!next || !shownBy) return false;
    // The gap is measured in this car's own radius: at radius 0.5 the next agent must be less than
    // 2 units away.
    if (std::fabs(next->distance - own->distance) >= kTrainCouplingRadii * own->radius) return false;
    // The whole line ahead is searched, not just the next agent, so a car following another wagon
    // also counts when a locomotive is further on.
    for (const PathAgent* ahead : own->getAllAgentsAhead()) {
        const auto* car = dynamic_cast<const CarPedestrian*>(shownBy->getVisualizedAgent(ahead));
        if (car && car->bodyType == CarBodyType::Locomotive) return true;
    }
    return false;
}

CarBody* CarPedestrian::initializeBody() {
    // Returning here skips the tint, tilt and agent settings below, so repeated calls can't
    // multiply the agent's speed twice.
    if (CarBody* built = body.get()) return built;
    // Has to precede the template lookup, which goes by bodyType.
    if (isCoupledBehindLocomotive()) bodyType = CarBodyType::TrainWagon;
    const CarBody* prefab = CarBody::getPrefab(bodyType);
    if (!prefab) return nullptr;
    CarBody* built = PrefabUtils::instantiatePrefab(*prefab, &transform());
    if (!built) return nullptr;
    built->gameObject().setName("Body");
    body = built;
    built->setColor(color);
    // Reads the body handle, so it must follow the assignment above.
    setUpTilt();
    const BoardLevel* level = getComponentInParent<BoardLevel>(true);
    built->initialize(level && level->isBonusLevel());
    if (PathAgent* own = agent.get()) {
        own->speedMultiplier *= built->speedMultiplier;
        own->smoothOrientation = built->smoothOrientation;
    }
    built->showPeople();
    return built;
}

void CarPedestrian::setUpTilt() {
    auto* tilt = getComponent<CarTilt>();
    if (!tilt) return;
    const CarBody* built = body.get();
    engine::Transform* leaning = built ? built->tiltableTransform.get() : nullptr;
    // Assigned even when null, so the tilt does not keep leaning an earlier part.
    tilt->carBody = leaning;
    tilt->setEnabled(leaning && built->tiltEffect);
}

bool CarPedestrian::moveForwardWhenEnteringTunnel() const {
    return body && body->moveForwardWhenEnteringTunnel;
}

bool CarPedestrian::scaleWhenEnteringTunnel() const {
    return body && body->scaleWhenEnteringTunnel;
}

void CarPedestrian::hidePassengers() {
    // Passengers are only scaled to nothing; they stay in the list and keep their seats.
    for (const auto& handle : pickedUpPedestrians)
        if (Pedestrian* p = handle.get()) engine::tween::scale(&p->transform(), 0.0f, kHideDuration);
    if (CarBody* built = body.get()) built->hidePeople();
}

void CarPedestrian::removePickedUpPedestrians(float delayBetweenDrops) {
    startTask(dropPassengers(delayBetweenDrops));
}

engine::Task CarPedestrian::dropPassengers(float delayBetweenDrops) {
    // The loop walks a copy because the task pauses between exits, and a change to the member list
    // meanwhile would invalidate its iterators. The member list keeps its entries until the last
    // wait is over.
    const std::vector<engine::Handle<Pedestrian>> leaving = pickedUpPedestrians;
    for (const auto& handle : leaving) {
        if (Pedestrian* p = handle.get()) exitCar(p);
        co_await engine::waitSeconds(delayBetweenDrops);
    }
    pickedUpPedestrians.clear();
}

void CarPedestrian::exitCar(Pedestrian* pedestrian) {
    engine::Transform& car = transform();
    // The heading is snapped to a grid direction first, so passengers walk off square to the grid
    // even when the car is mid-turn. The grid's y becomes world z below.
    const IntVec2 side = IntVec2::getClosestDirectionFromVector3(car.forward()).getRotatedClockwise();
    const engine::Vector3 sideways{float(side.x), 0.0f, float(side.y)};
    const engine::Vector3 base = car.position();
    engine::Transform& shown = pedestrian->transform();
    engine::GameObject* object = &pedestrian->gameObject();
    // Out of its seat, under the level, walking away beside the car.
    TransformExtensionsPR::setLevelParent(&shown);
    engine::tween::scale(&shown, 1.0f, 0.5f);
    pedestrian->setMovement(Pedestrian::Movement::Forward);
    shown.setRotation(engine::Quaternion::lookRotation(sideways));
    // The steps run one after another: a hop 0.75 units sideways, a walk of 2 more, a shrink, then
    // destruction. The passenger ends 2.75 units from where the car stood at the start, since base
    // is read once.
    engine::Tweens::sequence()
        .append(engine::tween::jump(&shown, base + sideways * 0.75f, 0.5f, 1, 0.25f)
                    .setEase(engine::Ease::Linear))
        .append(engine::tween::blendableMoveBy(&shown, sideways * 2.0f, 2.0f).setEase(engine::Ease::Linear))
        .append(engine::tween::scale(&shown, 0.0f, 0.25f))
        .appendCallback([object] { engine::destroy(object); });
    // The car bobs as the passenger leaves.
    car.setLocalScale(engine::Vector3{1.1f, 1.1f, 1.1f});
    engine::tween::scale(&car, 1.0f, 1.0f).setEase(engine::Ease::OutElastic);
    // Told as the walk begins, while the pedestrian still exists; its object is destroyed once the
    // sequence ends, so listeners should not hold on to the pointer.
    pedestrianExitListeners.invoke(pedestrian);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarPedestrian)
