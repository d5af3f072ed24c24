// What follows a board's completion goal: the next board of the map becomes the current one, or, after
// the last board, the level finishes with success. While `allowCompletion` is false a completed goal waits
// until it is set.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "game/roadsort/board/GoalBasedAction.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"

namespace RoadSort {

class RoadBoardCompletionSequence : public GoalBasedAction {
    PP_TYPE_NAMED(RoadBoardCompletionSequence, GoalBasedAction, "RoadSort.RoadBoardCompletionSequence")
  public:
    std::shared_ptr<RoadLevelGenerator::Meta> currentLevel;
    // None for the last board.
    std::shared_ptr<RoadLevelGenerator::Meta> nextLevel;
    std::vector<engine::Handle<RoadSortBoard>> boards;

    void handleGoalCompleted(bool completed) override;
    void setAllowCompletion(bool allow);
    bool getAllowCompletion() const { return allowCompletion_; }
    bool didComplete() const { return didComplete_; }

  private:
    void tryComplete();
    bool allowCompletion_ = true;
    bool goalCompleted_ = false;
    bool didComplete_ = false;
};

}  // namespace RoadSort
