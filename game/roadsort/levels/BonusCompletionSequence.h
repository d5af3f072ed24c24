// What follows the solved board of a vehicle-introduction level: after the celebration ("Great!") the new
// vehicle drives off the board at double speed, its passenger cheers when the vehicle shows one, the
// camera closes in on it and the level ends behind a circle transition around the vehicle.
#pragma once

#include <memory>

#include "engine/task/task.h"
#include "game/roadsort/board/GoalBasedAction.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"

namespace RoadSort {

class BonusCompletionSequence : public GoalBasedAction {
    PP_TYPE_NAMED(BonusCompletionSequence, GoalBasedAction, "RoadSort.BonusCompletionSequence")
  public:
    static constexpr float kSpecialAgentSpeed = 2.0f;
    static constexpr float kDriveOffDelay = 1.0f;
    static constexpr float kOffBoardPollSeconds = 0.25f;
    static constexpr float kCheerDelay = 0.25f;
    static constexpr float kCloseUpOrthoSize = 3.0f;
    static constexpr float kCloseUpSeconds = 1.0f;

    // The record of the level's single board.
    std::shared_ptr<RoadLevelGenerator::Meta> levelMeta;

    // A met goal starts a run; a lost one does nothing.
    void handleGoalCompleted(bool completed) override;

  private:
    engine::Task doStartSequence();
    engine::TaskHandle run_;
};

}  // namespace RoadSort
