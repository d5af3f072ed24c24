// The board's side of a bus stop's queue of waiting pedestrians; the presentation's queue derives from it.
#pragma once

#include "engine/scene/component.h"

namespace RoadSort {

class PathAgentVisual;

class PedestrianPickUpQueue : public engine::Behaviour {
    PP_TYPE_NAMED(PedestrianPickUpQueue, engine::Behaviour, "RoadSort.PedestrianPickUpQueue")
  public:
    // Takes the next pedestrian out of the queue and hands it over; none when no one waits.
    virtual PathAgentVisual* getNextPedestrian() = 0;
    // The pedestrian at the head of the queue, left in it; none when no one waits.
    virtual PathAgentVisual* peekFirstPedestrian() const = 0;
};

}  // namespace RoadSort
