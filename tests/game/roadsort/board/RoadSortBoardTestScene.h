// A level holding a 10 x 10 road-sorting grid (cell size 1, gap 0.1) and one board on it.
#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"

// The engine member is constructed before the constructor body runs, so the level, grid and board
// are created while it already exists. The board and the grid are children of the level, and the
// three pointers are plain references that this class does not delete.
class RoadSortBoardTestScene {
  public:
    RoadSortBoardTestScene() {
        level = engine::GameObject::create("Level")->addComponent<RoadSort::BoardLevel>();
        grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        grid->resetCellRegistration();
    }

    // Asks the grid on each call, so a fixture that changes the cell size or gap later gets the
    // new pitch; here it is 1 + 0.1 = 1.1.
    float pitch() const { return grid->totalCellSize(); }
    engine::Vector3 centre(IntVec2 cell) const { return grid->getWorldCellPosition(cell, true, true); }

    engine::Engine engine;
    RoadSort::BoardLevel* level = nullptr;
    RoadSortGrid* grid = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
};
