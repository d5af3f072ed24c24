/*
 * Drives the block puzzle the way a player would: a finger point is set on the input hub, the fake
 * touch plane fires down, move and up events, and frames are run so the board can react. The tests
 * then read the dragged shape, the flight back home and the highlight blocks under the shape.
 * Shapes are added before start(), which brings the level to life, and each touch has to be aimed
 * before the plane is toggled. Positions are worked out by hand from unit cells, so the expected
 * numbers depend on the fixture's layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/InputManager.h"
#include "game/grid/blockblast/BlockBlastBoard.h"
#include "game/grid/blockblast/BlockBlastLevel.h"
#include "game/grid/blockblast/BlockBlastShape.h"
#include "tests/game/grid/PuzzleTestSupport.h"

namespace {

using BlockBlast::BlockBlastBlock;
using BlockBlast::BlockBlastShape;
using puzzletest::piece;

// Text of the log line whose count stands for the number of highlight rebuilds.
constexpr const char* kRefreshing = "Refreshing highlight blocks";

// A 6 x 6 board of unit cells centred on the world origin (cell (0, 0) spans x and z -3 to -2) and a panel
// below it; the camera looks straight down on the board.
class BlockBlastTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The prefabs and piece templates hang under this object, 50 units below the board, apart
        // from the pieces in play.
        templates->transform().setPosition({0, -50, 0});
        auto* block =
            engine::GameObject::create("Block", &templates->transform())->addComponent<BlockBlastBlock>();
        auto* view = engine::GameObject::create("Shape View", &templates->transform())
                         ->addComponent<BlockBlast::BlockBlastShapeView>();
        view->blockkPrefab = block;
        refs->shapeView = view;
        refs->highlightBlock =
            engine::GameObject::create("Highlight", &templates->transform())->addComponent<BlockBlastBlock>();

        engine::GameObject* touch = engine::GameObject::create("Touch", &root->transform());
        plane = touch->addComponent<puzzletest::FakeTouchPlane>();
        touch->addComponent<BlockBlast::BlockBlastTouchController>()->touchPlane = plane;
        engine::GameObject* boardObject = engine::GameObject::create("Board", &root->transform());
        grid = boardObject->addComponent<BlockBlast::BlockBlastGrid>();
        grid->gridWidth = grid->gridHeight = 6;
        // Without a gap the distance between neighbouring cells is exactly one cell, which the
        // expected positions rely on.
        grid->gapSize = 0;
        board = boardObject->addComponent<BlockBlast::BlockBlastBoard>();
        board->grid = grid;
        board->boardView = boardObject->addComponent<BlockBlast::BlockBlastBoardView>();
        board->boardView->board = board;
        engine::GameObject* panelObject = engine::GameObject::create("Panel", &root->transform());
        panelObject->transform().setPosition({0, 0, -6});
        panel = panelObject->addComponent<BlockBlast::BlockBlastShapePanel>();
        panel->board = board;
        board->shapePanel = panel;
        camera = puzzletest::topDownCamera(0, -2);
        level = root->addComponent<BlockBlast::BlockBlastLevel>();
    }
    // Adds a shape to the panel by hand, without the generator. Board and piece must be set before
    // createView, which makes one block per filled square; the touch helper needs those blocks.
    BlockBlastShape* addShape(const std::vector<IntVec2>& squares, engine::Vector3 position) {
        auto* shape =
            engine::GameObject::create("Shape", &panel->transform())->addComponent<BlockBlastShape>();
        shape->transform().setPosition(position);
        shape->board = board;
        shape->piece = piece(&templates->transform(), squares);
        shape->createView();
        return shape;
    }
    // Runs the level's life cycle to Started.
    void start() { engine.runFrames(8); }
    // Aims at where the first block is now, so it must be called again after the shape has moved.
    // It only places the finger; the toggle of the plane is what grabs.
    void touch(BlockBlastShape* shape, engine::Vector2 pixels = {}) {
        puzzletest::touchAt(*hub, *camera, shape->view->blocks.front()->transform().position(), pixels);
    }
    std::vector<engine::Vector3> highlightPositions() const {
        std::vector<engine::Vector3> out;
        for (const auto& block : board->highlightedBlocks)
            out.push_back(block->transform().position());
        return out;
    }

    // Members are built in this order and destroyed in reverse: the log outlives the engine, and
    // the engine exists before the initializers below create objects in it.
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* templates = engine::GameObject::create("Templates");
    BlockBlast::BlockBlastPrefRefs* refs = templates->addComponent<BlockBlast::BlockBlastPrefRefs>();
    engine::GameObject* root = engine::GameObject::create("Block Level");
    Vimbel::InputManager* hub =
        engine::GameObject::create("Input", &root->transform())->addComponent<Vimbel::InputManager>();
    puzzletest::FakeTouchPlane* plane = nullptr;
    BlockBlast::BlockBlastGrid* grid = nullptr;
    BlockBlast::BlockBlastBoard* board = nullptr;
    BlockBlast::BlockBlastShapePanel* panel = nullptr;
    BlockBlast::BlockBlastLevel* level = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(BlockBlastTest, AOneByThreePieceGetsItsBlocksCentredOnTheView) {
    // Board grid at the origin, pitch 1: one column, three rows.
    grid->transform().setPosition(engine::Vector3::zero());
    BlockBlastShape* shape = addShape({{0, 0}, {0, 1}, {0, 2}}, {0, 0, -6});
    std::vector<engine::Vector3> local;
    for (const auto& block : shape->view->blocks)
        local.push_back(block->transform().localPosition());
    // Rows 0 to 2 have their middle at row 1, so the blocks sit at row - 1 along z.
    EXPECT_EQ(local, (std::vector<engine::Vector3>{{0, 0, -1}, {0, 0, 0}, {0, 0, 1}}));
}

TEST_F(BlockBlastTest, AGrabbedShapeLiftsFollowsTheFingerAndFliesBackWhenLetGo) {
    BlockBlastShape* shape = addShape({{0, 0}}, {-1, 0, -6});
    start();
    const engine::Vector3 home = shape->originalPosition;
    EXPECT_EQ(home, (engine::Vector3{-1, 0, -6}));
    // The finger lands 20 pixels beside the block's centre, and the grab must still work without
    // the shape jumping to the finger.
    touch(shape, {20, 0});
    plane->toggle(true);
    ASSERT_EQ(board->draggedShape.get(), shape);
    // Only the view is raised; the shape's own position stays level, so the move below can be
    // compared with home plus the delta.
    EXPECT_EQ(shape->view->transform().localPosition(), (engine::Vector3{0, 0.75f, 0}));
    plane->move({1, 0, 2});
    EXPECT_EQ(shape->transform().position(), (home + engine::Vector3{1, 0, 2}));

    plane->toggle(false);
    EXPECT_EQ(shape->view->transform().localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(shape->movingBack);
    // Three frames leave the shape still on its way, the state in which a grab has to be refused.
    engine.runFrames(3);
    // Flying back: a touch down on it grabs nothing.
    touch(shape);
    plane->toggle(true);
    EXPECT_EQ(board->draggedShape.get(), nullptr);
    plane->toggle(false);
    engine.runFrames(7);  // 10 frames in all: past the 0.15 s of the flight
    EXPECT_FALSE(shape->movingBack);
    EXPECT_NEAR((shape->transform().position() - home).magnitude(), 0, 1e-5f);
    touch(shape);
    plane->toggle(true);
    EXPECT_EQ(board->draggedShape.get(), shape) << "grabbed again once home";
}

TEST_F(BlockBlastTest, TheHighlightIsRebuiltOnlyWhenTheFirstBlockCrossesIntoAnotherCell) {
    BlockBlastShape* shape = addShape({{0, 0}, {1, 0}}, {0, 0, -6});
    start();
    touch(shape);
    plane->toggle(true);
    // Over the board: the first block above the centre of cell (2, 1).
    plane->move({0, 0, 4.5f});
    engine.runFrames(1);
    EXPECT_EQ(log.count(kRefreshing), 1u);
    ASSERT_EQ(board->highlightedBlocks.size(), shape->view->blocks.size());
    EXPECT_EQ(board->highlightedShapeFirstBlockPosition, (IntVec2{2, 1}));
    const std::vector<engine::Vector3> first = highlightPositions();
    EXPECT_EQ(first, (std::vector<engine::Vector3>{{-0.5f, 0, -1.5f}, {0.5f, 0, -1.5f}}));

    // Inside the same cell nothing is rebuilt.
    plane->move({0.3f, 0, 0.2f});
    engine.runFrames(2);
    EXPECT_EQ(log.count(kRefreshing), 1u);
    EXPECT_EQ(highlightPositions(), first);

    // Deltas add up: the first block went from x -0.5 to -0.2, still in column 2, and now reaches
    // 0.2, which is 3.2 cells from the edge and so column 3.
    plane->move({0.4f, 0, 0});
    engine.runFrames(1);
    EXPECT_EQ(log.count(kRefreshing), 2u);
    EXPECT_EQ(board->highlightedShapeFirstBlockPosition, (IntVec2{3, 1}));
    EXPECT_EQ(board->highlightedBlocks.size(), 2u);
}

TEST_F(BlockBlastTest, CellsOutsideTheBoardAreHighlightedTooAndTheHighlightStaysAfterRelease) {
    BlockBlastShape* shape = addShape({{0, 0}, {0, 1}}, {0, 0, -6});
    start();
    touch(shape);
    plane->toggle(true);
    // Below the board's low edge: rows -2 and -1.
    plane->move({0.5f, 0, 2});
    engine.runFrames(1);
    ASSERT_EQ(board->highlightedBlocks.size(), 2u);
    // The first block is at x 0.5 and z -6.5 + 2 = -4.5, which is 1.5 cells below the edge at -3.
    // The row must round down to -2; cutting off the fraction would give -1 and shift the
    // highlight by a cell.
    EXPECT_EQ(board->highlightedShapeFirstBlockPosition, (IntVec2{3, -2}));
    EXPECT_EQ(highlightPositions(), (std::vector<engine::Vector3>{{0.5f, 0, -4.5f}, {0.5f, 0, -3.5f}}));
    plane->toggle(false);
    engine.runFrames(12);
    EXPECT_EQ(board->highlightedBlocks.size(), 2u);
    // The entries must still point at live blocks, since a list of the right size could hold
    // references to destroyed ones.
    EXPECT_NE(board->highlightedBlocks.front().get(), nullptr);
}

TEST_F(BlockBlastTest, AnEmptyTemplateListMakesNoShapeAndOneContentError) {
    start();
    panel->generate();
    panel->generate();
    EXPECT_TRUE(panel->shapes.empty());
    // Two calls on the empty list leave a single message, so a repeated generate does not flood
    // the log.
    EXPECT_EQ(log.count("field \"shapeTemplates\" holds no shape template"), 1u);
    // The list is filled after the failed calls, which shows that generate reads it afresh and
    // that the earlier error does not block it.
    refs->shapeTemplates.emplace_back(piece(&templates->transform(), {{0, 0}, {1, 0}, {1, 1}}));
    panel->generate();
    ASSERT_EQ(panel->shapes.size(), 1u);
    EXPECT_EQ(panel->shapes.front()->view->blocks.size(), 3u);
}

}  // namespace
