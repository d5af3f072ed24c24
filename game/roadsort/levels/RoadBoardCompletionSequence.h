// What follows a solved board of a map. After the celebration and a hold, the board's single car drives
// on to the next board, which becomes the current one once that car arrives there; after the last board
// (or on a board with no single car) the level finishes with success, the boosters used up are given back
// one each, and the camera tours the map's boards backwards, one every kTourSeconds, for as long as the
// level stays.
//
// While `allowCompletion` is false the sequence holds after the celebration and goes on the moment it is
// set, without the hold's wait.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/board/GoalBasedAction.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/BoardCelebration.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"

class LevelMessageText;

namespace RoadSort {

class RoadBoardCompletionSequence : public GoalBasedAction {
    PP_TYPE_NAMED(RoadBoardCompletionSequence, GoalBasedAction, "RoadSort.RoadBoardCompletionSequence")
  public:
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kAllowPollSeconds = 0.1f;
    static constexpr float kSpecialAgentSpeed = 1.5f;
    // The car drives on at most this long before "On the move!" shows...
    static constexpr float kMessageWaitSeconds = 2.0f;
    // ...and the next board is entered at the latest this long after the message, car or no car.
    static constexpr float kArrivalWaitSeconds = 10.0f;
    static constexpr float kFollowSeconds = 1.0f;
    static constexpr float kTutorialOrthoSize = 7.0f;
    static constexpr float kFollowOrthoSize = 3.0f;
    static constexpr float kTourStartSeconds = 3.0f;
    static constexpr float kTourSeconds = 6.0f;
    static constexpr float kTourMoveSmoothTime = 0.2f;
    static constexpr const char* kOnTheMoveText = "On the move!";

    // This board's record: its board and spawners.
    std::shared_ptr<RoadLevelGenerator::Meta> currentLevel;
    // None for the last board.
    std::shared_ptr<RoadLevelGenerator::Meta> nextLevel;
    // Extra hold before anything moves on.
    float delayBeforeLevelCompletion = 0.0f;
    bool allowCompletion = true;
    // All boards of the map, in map order.
    std::vector<engine::Handle<RoadSortBoard>> boards;

    static void describe(engine::TypeBuilder<RoadBoardCompletionSequence>& t);

    // A met goal starts a run; a lost one does nothing.
    void handleGoalCompleted(bool completed) override;
    void setAllowCompletion(bool allow) { allowCompletion = allow; }
    bool getAllowCompletion() const { return allowCompletion; }
    // The run has handed over to the next board or completed the level.
    bool didComplete() const { return didComplete_; }
    // The board the final tour shows now; -1 before the tour.
    int tourBoardIndex() const { return tourIndex_; }

  private:
    engine::Task doStartSequence();
    engine::Task handOver(BoardCelebration& c);
    engine::Task complete(BoardCelebration& c);
    engine::TaskHandle run_;
    engine::Handle<LevelMessageText> message_;
    bool didComplete_ = false;
    int tourIndex_ = -1;
};

}  // namespace RoadSort
