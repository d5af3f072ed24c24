// What a goal manager runs when a goal becomes met (true) or stops being met (false).
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace RoadSort {

class DrawablePathGroup;
class PathAgentSpawner;

class GoalBasedAction : public engine::Behaviour {
    PP_TYPE_NAMED(GoalBasedAction, engine::Behaviour, "RoadSort.GoalBasedAction")
  public:
    virtual void handleGoalCompleted(bool completed) = 0;
};

// Tells the callback both changes.
class CallbackGoalAction : public GoalBasedAction {
    PP_TYPE_NAMED(CallbackGoalAction, GoalBasedAction, "RoadSort.CallbackGoalAction")
  public:
    std::function<void(bool)> action;
    void handleGoalCompleted(bool completed) override {
        if (action) action(completed);
    }
};

// Calls back only when the goal becomes met.
class CompletedCallbackGoalAction : public GoalBasedAction {
    PP_TYPE_NAMED(CompletedCallbackGoalAction, GoalBasedAction, "RoadSort.CompletedCallbackGoalAction")
  public:
    std::function<void()> action;
    void handleGoalCompleted(bool completed) override {
        if (completed && action) action();
    }
};

// Finishes the enclosing level with success once the goal has held for `delay` seconds of game time;
// losing the goal in between cancels it.
class CompleteLevelGoalAction : public GoalBasedAction {
    PP_TYPE_NAMED(CompleteLevelGoalAction, GoalBasedAction, "RoadSort.CompleteLevelGoalAction")
  public:
    float delay = 2.0f;

    void handleGoalCompleted(bool completed) override;
    static void describe(engine::TypeBuilder<CompleteLevelGoalAction>& t);

  private:
    engine::Task completeAfterDelay();
    engine::TaskHandle pending_;
};

// Once the road is met, puts the spawner's agents on the road's first connected chain (a pedestrian queue
// that now reaches its pick-up).
class MovePedestriansGoalAction : public GoalBasedAction {
    PP_TYPE_NAMED(MovePedestriansGoalAction, GoalBasedAction, "RoadSort.MovePedestriansGoalAction")
  public:
    engine::Handle<DrawablePathGroup> group;
    engine::Handle<PathAgentSpawner> agentSpawner;

    void handleGoalCompleted(bool completed) override;
    static void describe(engine::TypeBuilder<MovePedestriansGoalAction>& t);
};

}  // namespace RoadSort
