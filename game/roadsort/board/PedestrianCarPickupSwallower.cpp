/*
 * Holds pedestrians at the end of their road until a car takes them. swallow() lists a pedestrian
 * and starts a task that calls tryToBePickedUp() once per frame, beginning with the next frame.
 * That call searches the pick-up cells for an agent of the car spawner and leaves the decision to
 * interact(). When the wait is settled there, the pedestrian is terminated, dropped from the
 * waiting list and removed from its spawner.
 */
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"

#include <algorithm>

#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentInteraction.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

void PedestrianCarPickupSwallower::describe(engine::TypeBuilder<PedestrianCarPickupSwallower>& t) {
    t.field("carSpawner", &PedestrianCarPickupSwallower::carSpawner)
        .field("pickUpCells", &PedestrianCarPickupSwallower::pickUpCells);
}

bool PedestrianCarPickupSwallower::isAwaiting(const PathAgent* pedestrian) const {
    return std::any_of(agentsAwaitingPickup.begin(), agentsAwaitingPickup.end(),
                       [&](const engine::Handle<PathAgent>& a) { return a.get() == pedestrian; });
}

void PedestrianCarPickupSwallower::dropAwaiting(PathAgent* pedestrian) {
    // Handles that have gone empty are swept out together with the given pedestrian.
    std::erase_if(agentsAwaitingPickup,
                  [&](const engine::Handle<PathAgent>& a) { return !a || a.get() == pedestrian; });
}

void PedestrianCarPickupSwallower::swallow(PathAgent* agent) {
    // A pedestrian already waiting is ignored, so repeated calls do not start a second task for
    // it.
    if (!agent || isAwaiting(agent)) return;
    agentsAwaitingPickup.emplace_back(agent);
    startTask(awaitPickup(agent));
}

engine::Task PedestrianCarPickupSwallower::awaitPickup(engine::Handle<PathAgent> pedestrian) {
    co_await engine::nextFrame();
    while (isActiveAndEnabled()) {
        // Fetched again on each pass, because the pedestrian may have been destroyed between
        // frames.
        PathAgent* waiting = pedestrian.get();
        if (!waiting || tryToBePickedUp(waiting)) co_return;
        // Face the nearest car while waiting.
        const PathAgentSpawner* cars = carSpawner.get();
        PathAgent* nearest = cars ? cars->getClosestAgent(waiting->transform().position()) : nullptr;
        waiting->setFocusedOnObject(nearest ? &nearest->gameObject() : nullptr);
        co_await engine::nextFrame();
    }
}

bool PedestrianCarPickupSwallower::tryToBePickedUp(PathAgent* pedestrian) {
    PathAgentSpawner* cars = carSpawner.get();
    PathAgentSpawner* own = spawner.get();
    const RoadSortBoard* carBoard = cars ? cars->board.get() : nullptr;
    // An inactive car board ends the wait without a car, and returning true makes awaitPickup()
    // stop. If the pedestrian's spawner has allowSpawningOffScreen set, the search for a car goes
    // on instead.
    if (carBoard && !carBoard->isActive() && !(own && own->allowSpawningOffScreen)) {
        pedestrian->terminate();
        dropAwaiting(pedestrian);
        if (own) own->removeAgent(pedestrian);
        return true;
    }
    const Jam::Grid* grid = carBoard ? carBoard->grid.get() : nullptr;
    if (!grid) return false;
    for (IntVec2 cell : pickUpCells) {
        const Jam::Cell* found = grid->getCell(cell);
        if (!found) continue;
        const auto agents = found->getComponents<PathAgent>();
        if (!agents) continue;
        for (PathAgent* car : *agents) {
            if (!isCarAgentApplicable(car, cell)) continue;
            // The first applicable car decides, even when it is full.
            return interact(car->getInteraction<PathAgentPickupInteraction>(), pedestrian, car);
        }
    }
    return false;
}

bool PedestrianCarPickupSwallower::isCarAgentApplicable(PathAgent* carAgent, IntVec2 coord) {
    const PathAgentSpawner* cars = carSpawner.get();
    if (!carAgent || !cars) return false;
    const std::vector<PathAgent*> own = cars->getAgents();
    // A cell can hold agents that do not belong to carSpawner, the pedestrians among them. Those
    // are turned down, and one of its own cars counts only once isPastCell() accepts the cell.
    return std::find(own.begin(), own.end(), carAgent) != own.end() && carAgent->isPastCell(coord);
}

bool PedestrianCarPickupSwallower::interact(PathAgentPickupInteraction* pickUpInteraction,
                                            PathAgent* pedestrian, PathAgent* carAgent) {
    if (!pickUpInteraction || !pedestrian || !carAgent) return false;
    if (!pickUpInteraction->canInteract(pedestrian)) return false;
    pickUpInteraction->interact(carAgent, pickUpStandDuration);
    const PathAgentSpawner* own = spawner.get();
    PathAgentVisual* carVisual = pickUpInteraction->car.get();
    const PathAgentVisualizer* pedestrianVisuals = own ? own->agentVisualizer.get() : nullptr;
    // The visual is looked up and seated before the pedestrian is terminated and removed, while
    // its agent can still be used to find it. If either visual is absent the pickup still counts,
    // and only the seating is skipped.
    PathAgentVisual* passenger =
        pedestrianVisuals ? pedestrianVisuals->getVisualizedAgent(pedestrian) : nullptr;
    if (carVisual && passenger) carVisual->pickUp(passenger);
    pedestrian->terminate();
    dropAwaiting(pedestrian);
    if (PathAgentSpawner* from = spawner.get()) from->removeAgent(pedestrian);
    return true;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianCarPickupSwallower)
