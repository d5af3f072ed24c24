/*
 * Sets a car's free places against the agents its visual reports as picked up, and asks an agent
 * to stand through its own interactForDuration.
 */
#include "game/roadsort/board/PathAgentInteraction.h"

#include <algorithm>

#include "game/roadsort/board/PathAgent.h"

namespace RoadSort {

int PathAgentPickupInteraction::getCapacity() const {
    const PathAgentVisual* visual = car.get();
    return std::min(maxCapacity, visual ? visual->getPickupCapacity() : 0);
}

std::vector<PathAgentVisual*> PathAgentPickupInteraction::getPickedUpAgents() const {
    const PathAgentVisual* visual = car.get();
    return visual ? visual->getPickedUpVisuals() : std::vector<PathAgentVisual*>{};
}

bool PathAgentPickupInteraction::canInteract(PathAgent*) {
    // Without a visual the list is empty and the capacity 0, so 0 < 0 refuses.
    return int(getPickedUpAgents().size()) < getCapacity();
}

void PathAgentPickupInteraction::interact(PathAgent* withAgent, float duration) {
    if (withAgent) withAgent->interactForDuration(duration);
}

void SpecialAgentInteraction::interact(PathAgent* withAgent, float duration) {
    if (withAgent) withAgent->interactForDuration(duration);
}

}  // namespace RoadSort
