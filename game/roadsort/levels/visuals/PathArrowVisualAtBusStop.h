// The arrow at a bus stop's pick-up cell that points along the pedestrian road.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"

namespace RoadSort {

class PathArrowVisualAtBusStop : public engine::Behaviour {
    PP_TYPE_NAMED(PathArrowVisualAtBusStop, engine::Behaviour, "RoadSort.PathArrowVisualAtBusStop")
  public:
    // Set by the creator right after instantiating the template.
    engine::Handle<BusStopPathVisualizer> visualizer;
};

}  // namespace RoadSort
