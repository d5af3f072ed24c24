// What an agent offers to other agents. Every car carries a pick-up interaction: how many pedestrians it can
// still take, and it stops the car while it takes one. The special interaction always accepts.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/roadsort/board/PathAgentVisual.h"

namespace RoadSort {

class PathAgent;

class PathAgentInteraction {
  public:
    virtual ~PathAgentInteraction() = default;
    virtual bool canInteract(PathAgent* withAgent) = 0;
    virtual void interact(PathAgent* withAgent, float duration) = 0;
};

class PathAgentPickupInteraction : public PathAgentInteraction {
  public:
    // The car's visual; none, or a visual without seats, takes nobody.
    engine::Handle<PathAgentVisual> car;
    int maxCapacity = 100;

    void setCapacity(int value) { maxCapacity = value; }
    // The smaller of maxCapacity and the car visual's seats.
    int getCapacity() const;
    std::vector<PathAgentVisual*> getPickedUpAgents() const;
    bool canInteract(PathAgent* withAgent) override;
    // The car stands for `duration`; a running stand restarts.
    void interact(PathAgent* withAgent, float duration) override;
    void removePickedUpPedestrians() {}
};

class SpecialAgentInteraction : public PathAgentInteraction {
  public:
    bool canInteract(PathAgent*) override { return true; }
    void interact(PathAgent* withAgent, float duration) override;
};

}  // namespace RoadSort
