/*
 * Serves the line from the front, skipping handles that no longer resolve: taking a pedestrian
 * removes it and the dead handles before it, while peeking leaves the line unchanged.
 */
#include "game/roadsort/levels/agents/PedestrianQueue.h"

namespace RoadSort {

PathAgentVisual* PedestrianQueue::getNextPedestrian() {
    while (!pedestrians.empty()) {
        Pedestrian* first = pedestrians.front().get();
        // Erased before the check, so a dead handle cannot keep the loop at the front forever.
        pedestrians.erase(pedestrians.begin());
        if (first) return first;
    }
    return nullptr;
}

PathAgentVisual* PedestrianQueue::peekFirstPedestrian() const {
    for (const auto& handle : pedestrians)
        if (Pedestrian* p = handle.get()) return p;
    return nullptr;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianQueue)
