// Polls the goals of one board and runs their actions when they are met.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/PathAgentGoal.h"

namespace RoadSort {

class PathAgentGoalManager : public engine::Behaviour {
    PP_TYPE_NAMED(PathAgentGoalManager, engine::Behaviour, "RoadSort.PathAgentGoalManager")
  public:
    // Told whether the goal is met each time its state is judged.
    using GoalCallback = std::function<void(bool completed)>;

    struct GoalEntry {
        engine::Handle<PathAgentGoal> goal;
        GoalCallback callback;
    };

    std::vector<GoalEntry> goals;

    void addGoal(PathAgentGoal* goal, GoalCallback callback) { goals.push_back({goal, std::move(callback)}); }
};

}  // namespace RoadSort
