// Polls the goals of one board every half second: runs each goal's actions once per change of its state
// (met: true, no longer met: false), and before each poll closes nearly connected roads for the player.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/roadsort/board/GoalBasedAction.h"
#include "game/roadsort/board/PathAgentGoal.h"

namespace RoadSort {

class BoardLevel;

class PathAgentGoalManager : public LevelLoadedAwareBehavior {
    PP_TYPE_NAMED(PathAgentGoalManager, LevelLoadedAwareBehavior, "RoadSort.PathAgentGoalManager")
  public:
    static constexpr float pollInterval = 0.5f;

    struct GoalActionPair {
        engine::Handle<PathAgentGoal> goal;
        std::vector<engine::Handle<GoalBasedAction>> actions;  // run in list order
    };

    std::vector<GoalActionPair> goals;
    std::vector<GoalActionPair> uncompleteGoals;
    std::vector<GoalActionPair> completeGoals;
    engine::Handle<BoardLevel> level;

    void addGoal(const GoalActionPair& pair);
    // Wraps the callback into a callback action on the manager's own object.
    void addGoal(PathAgentGoal* goal, std::function<void(bool completed)> callback);
    // The goal and action components stay where they are.
    void clearGoals();
    void initialize() override;

    void evaluateGoals();
    void tryAutocomplete();

    static void describe(engine::TypeBuilder<PathAgentGoalManager>& t);

  private:
    engine::Task monitor();
};

}  // namespace RoadSort
