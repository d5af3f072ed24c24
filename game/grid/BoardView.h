// Authoring views that lay out a board's tiles and its pieces' blocks when generate() is run on them.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/grid/Board.h"
#include "game/grid/BoardPiece.h"
#include "game/util/Generatable.h"

namespace Jam {

class BoardPieceView;

class BoardView : public engine::Behaviour, public Generatable {
    PP_TYPE_NAMED(BoardView, engine::Behaviour, "Jam.BoardView")
  public:
    static void describe(engine::TypeBuilder<BoardView>& t) { t.field("board", &BoardView::board); }

    engine::Handle<Board> board;

    void generate() final { createTiles(); }
    virtual void createTiles() = 0;
};

class SimpleBoardView : public BoardView {
    PP_TYPE_NAMED(SimpleBoardView, BoardView, "Jam.SimpleBoardView")
  public:
    static void describe(engine::TypeBuilder<SimpleBoardView>& t);

    std::vector<engine::Handle<BoardPieceView>> pieces;
    engine::Handle<BoardPieceView> boardPiecePrefab;

    void createTiles() override {}
};

// One tile per cell of its board's grid, at the cell centres around the board object.
class SimpleGridView : public BoardView {
    PP_TYPE_NAMED(SimpleGridView, BoardView, "Jam.SimpleGridView")
  public:
    static void describe(engine::TypeBuilder<SimpleGridView>& t);

    std::vector<engine::Handle<engine::GameObject>> tiles;
    engine::AssetRef<engine::GameObject> tilePrefab;

    void createTiles() override;
};

class BoardPieceView : public engine::Behaviour {
    PP_TYPE_NAMED(BoardPieceView, engine::Behaviour, "Jam.BoardPieceView")
  public:
    static void describe(engine::TypeBuilder<BoardPieceView>& t);

    engine::Handle<BoardView> boardView;
    engine::Handle<BoardPiece> boardPiece;

    virtual void createBlocks() = 0;
};

// One block per filled square of its piece, column by column.
class SimpleBoardPieceView : public BoardPieceView {
    PP_TYPE_NAMED(SimpleBoardPieceView, BoardPieceView, "Jam.SimpleBoardPieceView")
  public:
    static void describe(engine::TypeBuilder<SimpleBoardPieceView>& t);

    engine::AssetRef<engine::GameObject> blockPrefab;
    std::vector<engine::Handle<engine::GameObject>> blocks;

    void createBlocks() override;
};

class BoardViewManager : public engine::Behaviour, public Generatable {
    PP_TYPE_NAMED(BoardViewManager, engine::Behaviour, "Jam.BoardViewManager")
  public:
    static void describe(engine::TypeBuilder<BoardViewManager>& t);

    engine::Handle<BoardManager> boardManager;
    engine::Handle<BoardView> boardView;

    void generate() override {}
};

}  // namespace Jam
