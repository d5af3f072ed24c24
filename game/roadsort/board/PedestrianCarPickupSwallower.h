// Holds pedestrians at the end of their queue until a car of the watched car road passes one of the pick-up
// cells and takes them along.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/board/PathAgentSwallower.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class PathAgentPickupInteraction;

class PedestrianCarPickupSwallower : public PathAgentSwallower {
    PP_TYPE_NAMED(PedestrianCarPickupSwallower, PathAgentSwallower, "RoadSort.PedestrianCarPickupSwallower")
  public:
    static constexpr float pickUpStandDuration = 0.5f;

    engine::Handle<PathAgentSpawner> carSpawner;
    std::vector<IntVec2> pickUpCells;
    std::vector<engine::Handle<PathAgent>> agentsAwaitingPickup;

    void swallow(PathAgent* agent) override;
    // Whether the waiting is over for the pedestrian: taken by a car, or dropped with its board.
    bool tryToBePickedUp(PathAgent* pedestrian);
    virtual bool isCarAgentApplicable(PathAgent* carAgent, IntVec2 coord);
    // A car without a pick-up interaction (none) takes nobody.
    virtual bool interact(PathAgentPickupInteraction* pickUpInteraction, PathAgent* pedestrian,
                          PathAgent* carAgent);

    static void describe(engine::TypeBuilder<PedestrianCarPickupSwallower>& t);

  protected:
    bool isAwaiting(const PathAgent* pedestrian) const;
    void dropAwaiting(PathAgent* pedestrian);

  private:
    engine::Task awaitPickup(engine::Handle<PathAgent> pedestrian);
};

}  // namespace RoadSort
