// Polls the goals of one board and runs their actions when they are met.
#pragma once

#include "engine/scene/component.h"

namespace RoadSort {

class PathAgentGoalManager : public engine::Behaviour {
    PP_TYPE_NAMED(PathAgentGoalManager, engine::Behaviour, "RoadSort.PathAgentGoalManager")
};

}  // namespace RoadSort
