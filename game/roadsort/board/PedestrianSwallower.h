// Ends a pedestrian whose road simply ends: it leaves its spawner, and its visual celebrates before the
// pedestrian ends.
#pragma once

#include "engine/scene/handle.h"
#include "game/roadsort/board/PathAgentSwallower.h"
#include "game/roadsort/board/PathAgentVisualizer.h"

namespace RoadSort {

class PedestrianSwallower : public PathAgentSwallower {
    PP_TYPE_NAMED(PedestrianSwallower, PathAgentSwallower, "RoadSort.PedestrianSwallower")
  public:
    // The spawner's visualizer when none.
    engine::Handle<PathAgentVisualizer> agentVisualizer;

    // A pedestrian without a celebrating visual ends at once: nothing else would clear the road's end.
    void swallow(PathAgent* agent) override;
    static void describe(engine::TypeBuilder<PedestrianSwallower>& t);
};

}  // namespace RoadSort
