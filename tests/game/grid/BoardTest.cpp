/*
 * Checks where a board places its tiles and how two views turn cells into objects. The board takes
 * its measures from the grid it points to, and the views reach that data through the board.
 * SetUp() moves the board away from the origin, so positions that ignore its transform show up.
 * Both views are built twice, since a rebuild must remove what the first build made.
 */
#include "game/grid/Board.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/BoardView.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = engine::GameObject::create("Grid")->addComponent<Jam::Grid>();
        grid->gridWidth = 3;
        grid->gridHeight = 2;
        board = engine::GameObject::create("Board")->addComponent<Jam::Board>();
        board->transform().setPosition({10, 1, 0});
        board->grid = grid;
    }
    engine::LogCapture log;
    engine::Engine engine;
    Jam::Grid* grid = nullptr;
    Jam::Board* board = nullptr;
};

TEST_F(BoardTest, TilePositionsAreCellCentresAroundTheBoardColumnByColumn) {
    // A board without pieces has no tiles; the list is filled only after a piece is added.
    EXPECT_TRUE(board->getGridTilePositions().empty());
    board->pieces.emplace_back(engine::GameObject::create("Piece")->addComponent<Jam::BoardPiece>());
    const std::vector<engine::Vector3> positions = board->getGridTilePositions();
    ASSERT_EQ(positions.size(), 6u);
    // One pitch is 1.1, so three columns span 3.3 and two rows 2.2. The corner lies 1.65 left of
    // the board and 1.1 below it in z, and the first centre is half a pitch, 0.55, further in.
    EXPECT_NEAR(positions[0].x, 10 - 1.65f + 0.55f, 1e-5f);
    EXPECT_NEAR(positions[0].z, -1.1f + 0.55f, 1e-5f);
    EXPECT_NEAR(positions[1].z, -1.1f + 1.65f, 1e-5f);  // j runs fastest
    // Each column has two rows, so index 2 begins the second column.
    EXPECT_NEAR(positions[2].x, 10 - 1.65f + 1.65f, 1e-5f);
    EXPECT_FLOAT_EQ(positions[5].y, 1.0f);
    EXPECT_EQ(board->colors.size(), 6u);
}

TEST_F(BoardTest, PieceViewPlacesOneBlockPerFilledSquare) {
    const gametest::ScopedTemplate block("tests/grid/block", [](engine::GameObject&) {});
    auto* piece = engine::GameObject::create("Piece")->addComponent<Jam::BoardPiece>();
    piece->shape = Array2D<bool>(2, 2);
    piece->shape(0, 0) = true;
    piece->shape(1, 1) = true;
    auto* gridView = engine::GameObject::create("View")->addComponent<Jam::SimpleGridView>();
    gridView->board = board;
    auto* view = engine::GameObject::create("PieceView")->addComponent<Jam::SimpleBoardPieceView>();
    view->boardView = gridView;
    view->boardPiece = piece;
    view->blockPrefab = engine::AssetRef<engine::GameObject>(block.path());

    view->createBlocks();
    view->createBlocks();  // rebuilding replaces the blocks
    ASSERT_EQ(view->blocks.size(), 2u);
    // Counted apart from blocks: blocks of the first build left under the view would make this
    // four.
    EXPECT_EQ(view->transform().children().size(), 2u);
    // blocks[1] belongs to square (1, 1). Its centre is measured from the object and not from the
    // grid's corner, so it lies 1.5 pitches, 1.65, along x and z.
    EXPECT_EQ(view->blocks[1]->transform().localPosition(), grid->getWorldCellPosition(1, 1, true, false));
}

TEST_F(BoardTest, GridViewLaysOneScaledTilePerCellAndReplacesThemOnRebuild) {
    const gametest::ScopedTemplate tile("tests/grid/tile", [](engine::GameObject&) {});
    board->pieces.emplace_back(engine::GameObject::create("Piece")->addComponent<Jam::BoardPiece>());
    // Differs from the default size, so the tile's scale shows whether it follows the cell: x and
    // z become 0.5 while y stays 1.
    grid->cellSize = 0.5f;
    auto* view = engine::GameObject::create("View")->addComponent<Jam::SimpleGridView>();
    view->board = board;
    view->tilePrefab = engine::AssetRef<engine::GameObject>(tile.path());
    view->generate();
    view->generate();
    const std::vector<engine::Vector3> positions = board->getGridTilePositions();
    ASSERT_EQ(view->tiles.size(), positions.size());
    EXPECT_EQ(view->transform().children().size(), positions.size());
    EXPECT_EQ(view->tiles[4]->transform().position(), positions[4]);
    EXPECT_EQ(view->tiles[4]->transform().localScale(), engine::Vector3(0.5f, 1, 0.5f));
}

}  // namespace
