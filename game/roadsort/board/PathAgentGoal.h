// A board condition that a goal manager polls: whether it holds now, and whether a small automatic
// correction (the aid) could make it hold.
#pragma once

#include "engine/scene/component.h"

namespace RoadSort {

class PathAgentGoal : public engine::Behaviour {
    PP_TYPE_NAMED(PathAgentGoal, engine::Behaviour, "RoadSort.PathAgentGoal")
  public:
    bool completableWithAid = true;

    virtual void clear() {}
    virtual bool isGoalComplete() const = 0;
    virtual bool isGoalCompletableWithAid() const { return completableWithAid; }
    // Whether the aid changed something.
    virtual bool autocompleteWithAid() { return false; }

    static void describe(engine::TypeBuilder<PathAgentGoal>& t) {
        t.field("completableWithAid", &PathAgentGoal::completableWithAid);
    }
};

}  // namespace RoadSort
