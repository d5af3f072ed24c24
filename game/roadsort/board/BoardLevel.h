// What the board and its roads ask of the road-sorting level above them. The road-sorting level derives
// from it, so the board needs nothing of the level module.
#pragma once

#include "game/core/Level.h"

namespace RoadSort {

class RoadSortBoard;

class BoardLevel : public Level {
    PP_TYPE_NAMED(BoardLevel, Level, "RoadSort.BoardLevel")
  public:
    // Roads retrace only a few cells on bonus levels.
    virtual bool isBonusLevel() const { return false; }
    // Called by a board once it is completed.
    virtual void handleBoardComplete(RoadSortBoard* board) { (void)board; }
};

}  // namespace RoadSort
