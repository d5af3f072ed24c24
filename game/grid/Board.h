// Authoring boards that lay tiles on a grid: a grid, the pieces drawn from, and a colour palette.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/math/vector3int.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/grid/BoardPiece.h"
#include "game/grid/Grid.h"

namespace Jam {

// Cyan, green, blue, red, magenta, yellow.
inline std::vector<engine::Color> defaultBoardColors() {
    return {{0, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
            {1, 0, 0, 1}, {1, 0, 1, 1}, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}};
}

class Board : public engine::Behaviour {
    PP_TYPE_NAMED(Board, engine::Behaviour, "Jam.Board")
  public:
    static void describe(engine::TypeBuilder<Board>& t);

    engine::Handle<Grid> grid;
    std::vector<engine::Handle<BoardPiece>> pieces;
    std::vector<engine::Color> colors = defaultBoardColors();
    // The cell centres of a grid like the board's grid, centred on the board object; empty without a grid
    // or without pieces. Column by column (i along x, j along z inside).
    std::vector<engine::Vector3> getGridTilePositions() const;
};

class Board3D : public engine::Behaviour {
    PP_TYPE_NAMED(Board3D, engine::Behaviour, "Jam.Board3D")
  public:
    static void describe(engine::TypeBuilder<Board3D>& t);

    engine::Handle<Grid> grid;
    std::vector<engine::Handle<BoardPiece>> pieces;
    std::vector<engine::Color> colors = defaultBoardColors();
};

// An editor-drawn box grid; it draws nothing in the game.
class Grid3D : public engine::Behaviour {
    PP_TYPE_NAMED(Grid3D, engine::Behaviour, "Jam.Grid3D")
  public:
    static void describe(engine::TypeBuilder<Grid3D>& t);

    engine::Vector3 cellSize{1, 1, 1};
    engine::Vector3 gapSize{0.1f, 0.1f, 0.1f};
    engine::Vector3Int gridSize{5, 5, 5};
    engine::Color gridColor{0, 1, 0, 1};
};

class BoardManager : public engine::Behaviour {
    PP_TYPE_NAMED(BoardManager, engine::Behaviour, "Jam.BoardManager")
  public:
    static void describe(engine::TypeBuilder<BoardManager>& t) { t.field("board", &BoardManager::board); }

    engine::Handle<Board> board;
};

}  // namespace Jam
