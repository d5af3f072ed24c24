// Two board sequences kept for level templates that carry them; neither changes what the player sees.
// The hammer sequence only remembers its level; the move sequence's tour is started by nobody and only
// waits while it is enabled.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

class RoadSortLevel;

class HammerSmashBoardSequence : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(HammerSmashBoardSequence, LevelStartAwareBehavior, "RoadSort.HammerSmashBoardSequence")
  public:
    engine::Handle<RoadSortLevel> level;
    void initialize() override;
};

class MoveBetweenBoardsSequence : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(MoveBetweenBoardsSequence, LevelStartAwareBehavior, "RoadSort.MoveBetweenBoardsSequence")
  public:
    static constexpr float kStepSeconds = 2.0f;
    std::vector<engine::Handle<RoadSortBoard>> boards;

    static void describe(engine::TypeBuilder<MoveBetweenBoardsSequence>& t) {
        t.field("boards", &MoveBetweenBoardsSequence::boards);
    }
    void initialize() override {}
    engine::Task doMoveAround();
};

}  // namespace RoadSort
