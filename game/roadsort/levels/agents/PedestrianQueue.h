// The pedestrians waiting at a bus stop, first in line first. A bus takes them out one at a time.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/roadsort/board/carroad/PedestrianPickUpQueue.h"
#include "game/roadsort/levels/agents/Pedestrian.h"

namespace RoadSort {

class PedestrianQueue : public PedestrianPickUpQueue {
    PP_TYPE_NAMED(PedestrianQueue, PedestrianPickUpQueue, "RoadSort.PedestrianQueue")
  public:
    static void describe(engine::TypeBuilder<PedestrianQueue>& t) {
        t.field("pedestrians", &PedestrianQueue::pedestrians);
    }

    std::vector<engine::Handle<Pedestrian>> pedestrians;

    // Removes the first live pedestrian from the line and returns it (destroyed ones are dropped).
    PathAgentVisual* getNextPedestrian() override;
    PathAgentVisual* peekFirstPedestrian() const override;
};

}  // namespace RoadSort
