// Marks a road link between two boards. It waits for the level start like the board's other behaviours
// and has nothing to set up when it comes.
#pragma once

#include "game/core/LevelStartAwareBehavior.h"

namespace RoadSort {

class InterBoardPathConnection : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(InterBoardPathConnection, LevelStartAwareBehavior, "RoadSort.InterBoardPathConnection")
  public:
    void initialize() override {}
};

}  // namespace RoadSort
