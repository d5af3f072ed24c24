// A road's goal as its spawner sees it: whether it is met. The goals themselves (connect the road, pick up
// every pedestrian) derive from it.
#pragma once

#include "engine/scene/component.h"

namespace RoadSort {

class PathAgentGoal : public engine::Behaviour {
    PP_TYPE_NAMED(PathAgentGoal, engine::Behaviour, "RoadSort.PathAgentGoal")
  public:
    virtual bool isComplete() const { return completed || cleared; }
    // The road was taken off the board: its goal counts as met from now on.
    virtual void clear() { cleared = true; }

    bool completed = false;
    bool cleared = false;

    static void describe(engine::TypeBuilder<PathAgentGoal>& t) {
        t.field("completed", &PathAgentGoal::completed);
    }
};

}  // namespace RoadSort
