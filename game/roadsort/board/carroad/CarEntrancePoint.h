// Where the buses of the car-road mechanic enter the board. Obstacle cells refuse it.
#pragma once

#include "engine/scene/component.h"
#include "game/grid/CellComponent.h"

namespace RoadSort {

class CarEntrancePoint : public engine::Behaviour, public Jam::CellPlaceable {
    PP_TYPE_NAMED(CarEntrancePoint, engine::Behaviour, "RoadSort.CarEntrancePoint")
};

}  // namespace RoadSort
