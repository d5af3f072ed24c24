// Draws the board's cells; cell occupants such as walkways may keep its default cell visual off them.
#pragma once

#include "engine/scene/component.h"

namespace RoadSort {

class CellVisualizer : public engine::Behaviour {
    PP_TYPE_NAMED(CellVisualizer, engine::Behaviour, "RoadSort.CellVisualizer")
};

}  // namespace RoadSort
