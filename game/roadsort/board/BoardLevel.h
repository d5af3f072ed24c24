// What the board and its roads ask of the road-sorting level above them. The road-sorting level derives
// from it, so the board needs nothing of the level module.
#pragma once

#include "game/core/Level.h"
#include "game/util/IntVec2.h"

namespace engine {
class GameObject;
}

namespace RoadSort {

class RoadSortBoard;
class DrawablePath;

class BoardLevel : public Level {
    PP_TYPE_NAMED(BoardLevel, Level, "RoadSort.BoardLevel")
  public:
    // Roads retrace only a few cells on bonus levels.
    virtual bool isBonusLevel() const { return false; }
    // Called by a board once it is completed.
    virtual void handleBoardComplete(RoadSortBoard* board) { (void)board; }
    // Whether the player may draw `part` into the grid cell; the road-sorting level refuses while its
    // simulation runs.
    virtual bool canDrawRoad(const DrawablePath* part, IntVec2 cell) const {
        (void)part;
        (void)cell;
        return true;
    }
    // The template of a road target's view, none when the level has none.
    virtual const engine::GameObject* roadTargetViewTemplate() const { return nullptr; }
    // The template of a board coin's visual, none when the level has none.
    virtual const engine::GameObject* coinVisualTemplate() const { return nullptr; }
};

}  // namespace RoadSort
