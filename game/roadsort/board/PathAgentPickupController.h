// A level-start hook on a pair of spawners, cars and pedestrians: it listens to the cars' moves. The
// pick-up itself is the pedestrian swallowers' work.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

class PathAgentPickupController : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PathAgentPickupController, LevelStartAwareBehavior, "RoadSort.PathAgentPickupController")
  public:
    static void describe(engine::TypeBuilder<PathAgentPickupController>& t) {
        t.field("pedestrians", &PathAgentPickupController::pedestrians)
            .field("cars", &PathAgentPickupController::cars);
    }

    engine::Handle<PathAgentSpawner> pedestrians;
    engine::Handle<PathAgentSpawner> cars;

    void initialize() override {
        if (cars)
            cars->pathAgentMovedListeners.connect(
                [this](PathAgent* agent, bool didOccupyNewCells) {
                    handleCarMoved(agent, didOccupyNewCells);
                },
                this);
    }
    void handleCarMoved(PathAgent* agent, bool didOccupyNewCells) {
        (void)agent;
        (void)didOccupyNewCells;
    }
};

}  // namespace RoadSort
