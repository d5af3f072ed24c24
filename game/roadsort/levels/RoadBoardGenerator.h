// Makes the level grid and the board objects of a road-sorting level: the grid as a child "Grid" of the
// level, a board from the registry's board template (a plain board without one) laid on it.
#pragma once

#include "engine/scene/component.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class RoadBoardGenerator : public engine::Behaviour {
    PP_TYPE_NAMED(RoadBoardGenerator, engine::Behaviour, "RoadSort.RoadBoardGenerator")
  public:
    static void describe(engine::TypeBuilder<RoadBoardGenerator>& t) {
        t.field("boardSize", &RoadBoardGenerator::boardSize)
            .field("gridSize", &RoadBoardGenerator::gridSize)
            .field("boardOffset", &RoadBoardGenerator::boardOffset);
    }

    IntVec2 boardSize{5, 5};
    IntVec2 gridSize{5, 5};
    IntVec2 boardOffset;

    // Initialised at once.
    RoadSortGrid* generateGrid();
    RoadSortBoard* generateBoard(RoadSortGrid* grid);
    // Every grid and board under the level; a board's generation record is cleaned up first.
    void deleteExistingBoardsAndGrids();
    // Destroys the board, and now (not when the destruction is processed at the end of the frame) the
    // containers its generation record made beside it under the level.
    static void destroyBoard(RoadSortBoard& board);
    void generate();

  private:
    engine::Transform* levelTransform() const;
};

}  // namespace RoadSort
