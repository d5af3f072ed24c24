#include "game/roadsort/board/SpecialPedestrianPickupSwallower.h"

#include <algorithm>

#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentInteraction.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

void SpecialPedestrianPickupSwallower::describe(engine::TypeBuilder<SpecialPedestrianPickupSwallower>& t) {
    t.field("didPickupAgent", &SpecialPedestrianPickupSwallower::didPickupAgent);
}

bool SpecialPedestrianPickupSwallower::isCarAgentApplicable(PathAgent* carAgent, IntVec2) {
    const PathAgentSpawner* cars = carSpawner.get();
    return carAgent && cars && cars->hasAgent(carAgent);
}

bool SpecialPedestrianPickupSwallower::interact(PathAgentPickupInteraction* pickUpInteraction,
                                                PathAgent* pedestrian, PathAgent* carAgent) {
    if (!pickUpInteraction || !pedestrian || !carAgent) return false;
    const PathAgentSpawner* own = spawner.get();
    const RoadSortBoard* board = own ? own->board.get() : nullptr;
    if (didPickupAgent || !board || !board->isCompleted()) return false;
    PathAgentVisual* carVisual = pickUpInteraction->car.get();
    if (carVisual && unloadedCar_.get() != carAgent) {
        unloadedCar_ = carAgent;
        pickUpInteraction->removePickedUpPedestrians();
    }
    if (!pickUpInteraction->canInteract(pedestrian)) return false;
    didPickupAgent = true;
    carAgent->interactForDuration(4.0f);
    pickUpInteraction->setCapacity(1);
    startTask(pickUpSequence(pedestrian, carAgent, carVisual));
    return true;
}

engine::Task SpecialPedestrianPickupSwallower::pickUpSequence(engine::Handle<PathAgent> pedestrian,
                                                              engine::Handle<PathAgent> car,
                                                              engine::Handle<PathAgentVisual> carVisual) {
    co_await engine::waitSeconds(1.0f);
    if (PathAgent* walker = pedestrian.get()) walker->setState(PathAgent::State::Interacting);
    co_await engine::waitSeconds(1.0f);
    const PathAgentSpawner* own = spawner.get();
    const PathAgentVisualizer* visuals = own ? own->agentVisualizer.get() : nullptr;
    PathAgentVisual* passenger = visuals ? visuals->getVisualizedAgent(pedestrian.get()) : nullptr;
    if (PathAgentVisual* seats = carVisual.get(); seats && passenger) seats->pickUp(passenger);
    dropAwaiting(pedestrian.get());
    if (PathAgent* taker = car.get()) taker->moveBackwards = true;
    interactionCompletionListeners.invoke();
}

}  // namespace RoadSort
