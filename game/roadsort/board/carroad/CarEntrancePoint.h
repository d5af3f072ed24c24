// Where the buses of the car-road mechanic enter the board. Obstacle cells refuse it. Its level asks it
// whether its road is being drawn or complete and starts and stops its cars.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/grid/CellComponent.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortPath.h"

namespace RoadSort {

class CarEntrancePoint : public engine::Behaviour, public Jam::CellPlaceable {
    PP_TYPE_NAMED(CarEntrancePoint, engine::Behaviour, "RoadSort.CarEntrancePoint")
  public:
    bool isDrawingPath = false;
    // The drawn road; its path is the cell list.
    engine::Handle<RoadSortPath> path;
    // The road's drawer; the level stacks its transform above earlier roads.
    engine::Handle<RoadDrawer> roadDrawer;
    bool complete = false;
    // Buses still to cross the exit.
    int busCount = 0;
    bool simulating = false;
    bool carsRunning = false;

    void stopCars() { carsRunning = false; }
    void beginSimulation() {
        simulating = true;
        carsRunning = true;
    }
    bool didAllBusesCrossExit() const { return busCount == 0; }
};

}  // namespace RoadSort
