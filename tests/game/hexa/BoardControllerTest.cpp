/*
 * Plays the hexa board through whole levels: records are stored, the game starts, pieces are
 * dropped and simulated time runs while transfers and clears play out. Drops made by the fixture
 * call the controller's release step directly, while the touch tests reach it through the camera
 * with injected input. The checks compare the controller's step log, the stacks on the cells, the
 * placed list and the goal counter. Win, loss, going home and the hammer are set up with the same
 * drops.
 */
#include "game/hexa/BoardController.h"

#include <set>

#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/settings/settings.h"
#include "tests/game/hexa/HexaBoardFixture.h"
#include "tests/game/hexa/RandomBoards.h"

namespace {

using Hexa::BoardController;
using Hexa::ChainStep;
using Hexa::ColumnData;
using Hexa::HexaColumn;
using State = Hexa::GameManager::GAME_STATE;
using Kind = Hexa::ChainStep::Kind;

constexpr int kRed = 1;

class BoardControllerTest : public hexatest::HexaBoardTest {
  protected:
    // Loads the stored values, builds level 1 from `cells` and lets the board take touches.
    void start(const std::string& cells, int goal) {
        // Levels 1 and 2 share one record, so a win on level 1 has a next board to build.
        content.write("levels/map_1", record(cells, goal));
        content.write("levels/map_2", record(cells, goal));
        game->loadGame();
        game->playGame();
        game->enterPlaying();
    }
    // Builds a piece in the state a drop starts from: a pooled column that is a child of the
    // holder, points back at it and is on its list. A group is a colour and a count, so {kRed, 4}
    // is four red cells.
    HexaColumn* makePiece(std::vector<ColumnData> groups) {
        HexaColumn* piece = pool->getHexaColumn();
        piece->initColumn();
        piece->transform().setParent(&holder->transform(), false);
        piece->cellHoder = holder;
        piece->createColumn({std::move(groups)});
        holder->hexaColumnList.emplace_back(piece);
        return piece;
    }
    // What a release over an empty highlighted cell does.
    void drop(int row, int col, std::vector<ColumnData> groups) {
        controller->currentHexaColumn = makePiece(std::move(groups));
        controller->currentHitBottomCell = boardCell(row, col);
        controller->putColumnInHolder();
    }
    // Frames until no chain runs (or the board has ended); false when it never settled.
    bool settle(float limitSeconds = 60) {
        // The state is tested before a frame is run, so a drop that matches no neighbour returns
        // with no time passed. The limit counts simulated seconds and keeps an endless chain from
        // hanging the test.
        for (float t = 0; t < limitSeconds; t += kDt) {
            if (controller->currentState == BoardController::BOARD_STATE::IDLE ||
                game->currentGameState != State::PLAYING)
                return true;
            step();
        }
        return false;
    }
    int cellsOn(int row, int col) const { return boardCell(row, col)->hexaColumn->cellCount(); }
    int indexOf(int row, int col) const { return controller->cellIndex(boardCell(row, col)); }
};

TEST_F(BoardControllerTest, ATransferThenAClearFollowTheModelAtTheirPace) {
    start(flowerCells(), 100);
    drop(1, 0, {{kRed, 4}});
    EXPECT_EQ(controller->currentState, BoardController::BOARD_STATE::IDLE);  // no neighbour: over at once
    drop(0, 0, {{kRed, 6}});
    EXPECT_EQ(controller->currentState, BoardController::BOARD_STATE::PROCESSING);
    // A step names the receiving cell first, then the giving one, then the count: the centre takes
    // four from (1, 0) and ends with 6 + 4 = 10.
    const std::vector<ChainStep> transfer{{Kind::Transfer, indexOf(0, 0), indexOf(1, 0), 4}};
    EXPECT_EQ(controller->stepLog(), transfer);

    // The stacks change when the transfer lands: at 0.6 s the four are still on (1, 0), at 0.7 s
    // the centre has them and the clear is already logged. A clear has no second cell, hence its
    // -1.
    runSeconds(0.6f);  // a transfer of 4 takes 0.65 s
    EXPECT_EQ(cellsOn(1, 0), 4);
    runSeconds(0.1f);
    EXPECT_EQ(cellsOn(1, 0), 0);
    EXPECT_EQ(cellsOn(0, 0), 10);
    ASSERT_EQ(controller->stepLog().size(), 2u);
    EXPECT_EQ(controller->stepLog()[1], (ChainStep{Kind::Clear, indexOf(0, 0), -1, 10}));

    // At about 2.1 s the clear, begun near 0.65 s, has some 0.05 s left. The goal already counts
    // the ten cells although the stack still holds them.
    runSeconds(1.4f);  // a clear of 10 takes 1.5 s
    EXPECT_EQ(cellsOn(0, 0), 10);
    EXPECT_EQ(generator->currentGoalNumber, 10);  // counted when the first cell has gone
    runSeconds(0.15f);
    EXPECT_EQ(cellsOn(0, 0), 0);
    EXPECT_EQ(controller->currentState, BoardController::BOARD_STATE::IDLE);
    EXPECT_TRUE(controller->hexaColumnsInMap.empty());
    EXPECT_EQ(controller->chainBoard().currentGoalNumber(), 10);
}

TEST_F(BoardControllerTest, ADropDuringAChainJoinsItAtTheNextStep) {
    start(flowerCells(), 100);
    drop(1, 0, {{kRed, 3}});
    drop(0, 0, {{kRed, 2}});
    runSeconds(0.2f);
    // Beside the centre, on top red: not looked at until the running transfer lands.
    drop(0, 1, {{kRed, 2}});
    // The third piece lies on the board, yet it gets no step until the three cells land. The
    // centre then takes its two: 2 + 3 + 2 = 7, too few to clear, so the log ends at two steps.
    EXPECT_EQ(controller->stepLog().size(), 1u);
    ASSERT_TRUE(settle());
    ASSERT_EQ(controller->stepLog().size(), 2u);
    EXPECT_EQ(controller->stepLog()[1], (ChainStep{Kind::Transfer, indexOf(0, 0), indexOf(0, 1), 2}));
    EXPECT_EQ(cellsOn(0, 0), 7);
}

// Seeded boards played in the scene: the steps shown, the stacks, the placed list and the goal follow the
// separate checker drop by drop, and every chain returns to IDLE.
TEST_F(BoardControllerTest, TheSceneFollowsTheCheckerOnSeededBoards) {
    std::string cells;
    std::vector<std::pair<int, int>> positions{{0, 0}};
    // Adds the neighbours of the centre and of the six cells around it, which gives two rings: 1 +
    // 6 + 12 = 19 cells. A cell's place in this list is its index in the record, the checker and
    // the controller alike, so the order must stay the same.
    for (size_t k = 0; k < 7; ++k)
        for (const auto& p : Hexa::ChainBoard::neighbourPositions(positions[k].first, positions[k].second))
            if (std::find(positions.begin(), positions.end(), std::pair{p[0], p[1]}) == positions.end())
                positions.push_back({p[0], p[1]});
    for (const auto& [row, col] : positions)
        cells += (cells.empty() ? "" : ",") + cell(row, col);
    start(cells, 1000);
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        game->backToHome();
        game->playGame();
        game->enterPlaying();
        engine::Random random(seed);
        hexatest::RandomBoard made;
        for (const auto& [row, col] : positions)
            made.cells.push_back({row, col, false, {}});
        made.goal = 1000;
        hexatest::ChainChecker checker = hexatest::checkerOf(made);
        for (int n = 0; n < 40; ++n) {
            const int target = hexatest::randomEmptyCell(random, controller->chainBoard());
            if (target < 0) break;
            const auto piece = hexatest::randomPiece(random);
            // The log keeps the steps of earlier drops, so its length is noted and just the steps
            // after it are compared.
            const size_t before = controller->stepLog().size();
            // The checker works out the whole chain at once; settle then lets the scene play its
            // own to the end, so that both are compared at the same point.
            const auto expected = checker.drop(target, hexatest::coloursOf(piece));
            drop(made.cells[size_t(target)].row, made.cells[size_t(target)].col, piece);
            ASSERT_TRUE(settle()) << "seed " << seed << " drop " << n;
            const std::vector<ChainStep> shown(controller->stepLog().begin() + long(before),
                                               controller->stepLog().end());
            ASSERT_EQ(hexatest::asCheckerSteps(shown), expected) << "seed " << seed << " drop " << n;
            for (int k = 0; k < int(made.cells.size()); ++k)
                ASSERT_EQ(controller->cellAt(k)->hexaColumn->cellColorList, checker.colours(k));
            std::vector<int> placed;
            for (const auto& h : controller->hexaColumnsInMap)
                placed.push_back(controller->cellIndex(h->currentBottomCell.get()));
            EXPECT_EQ(placed, checker.placed());
            EXPECT_EQ(generator->currentGoalNumber, checker.gained());
            if (game->currentGameState == State::GAME_OVER) break;
        }
    }
}

TEST_F(BoardControllerTest, AWinComesAtTheGoalAndStoresTheNextLevelAtOnce) {
    start(flowerCells(), 10);
    drop(1, 0, {{kRed, 4}});
    drop(0, 0, {{kRed, 6}});
    runSeconds(2.2f);  // 0.65 s of transfer, 1.5 s of clear
    // Four and six red make ten, the whole goal, so the first clear wins. The saved level is read
    // without a call to nextLevel, which shows that the win itself stores it.
    ASSERT_EQ(game->currentGameState, State::GAME_WIN);
    EXPECT_EQ(engine::Settings::instance().getInt("CurrentLevel"), 2);
    EXPECT_EQ(engine::Settings::instance().getInt("CurrentLuckyWheel"), 2);
    EXPECT_EQ(game->levelIndex, 2);
}

TEST_F(BoardControllerTest, TheWinSpinTurnsOnceInTwoSecondsAndRemovesOnlyItsBoard) {
    start(flowerCells(), 10);
    drop(1, 0, {{kRed, 4}});
    drop(0, 0, {{kRed, 6}});
    // Stopping on the frame of the win makes later times count from the start of the spin: one
    // turn in two seconds is 180 degrees after one.
    while (game->currentGameState != State::GAME_WIN)
        step();
    engine::GameObject* spin = engine::GameObject::find("WinSpin");
    ASSERT_NE(spin, nullptr);
    // A copy of the child list, as the spin object is gone when the cells are checked; the cells
    // themselves outlive it.
    const auto spunCells = spin->transform().children();
    ASSERT_EQ(spunCells.size(), 7u);
    runSeconds(1.f);
    EXPECT_NEAR(spin->transform().eulerAngles().y, 180, 3);
    game->nextLevel();  // Next during the spin builds the next board at once
    ASSERT_EQ(generator->bottomCellList.size(), 7u);
    // 1 s + 1.1 s passes the end of the spin. A cell shared by both boards would fail below, since
    // the old seven must be inactive and the new ones active and unturned.
    runSeconds(1.1f);
    EXPECT_EQ(engine::GameObject::find("WinSpin"), nullptr);
    for (engine::Transform* cell : spunCells)
        EXPECT_FALSE(cell->gameObject().activeSelf());
    for (const auto& handle : generator->bottomCellList) {
        ASSERT_TRUE(handle.get());
        EXPECT_TRUE(handle->gameObject().activeInHierarchy());
        EXPECT_NEAR(handle->transform().eulerAngles().y, 0, 1e-3);
    }
}

struct LossCase {
    bool withLock;
};

class BoardLoss : public BoardControllerTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(BoardLoss, OnlyWhenNoOpenCellIsLeftAfterAChain) {
    const bool locked = GetParam().withLock;
    // The cell that may be locked comes last, so the open ones are indexes 0 to 5 with a lock and
    // 0 to 6 without.
    start(cell(0, 0) + "," + cell(1, 0) + "," + cell(0, 1) + "," + cell(-1, 1) + "," + cell(-1, 0) + "," +
              cell(-1, -1) + "," + cell(0, -1, locked ? "RV" : "Open"),
          100);
    const int open = locked ? 6 : 7;
    for (int k = 0; k < open; ++k) {
        const auto& c = controller->chainBoard().cells()[size_t(k)];
        EXPECT_NE(game->currentGameState, State::GAME_OVER);
        // A single cell of a new colour in each drop keeps neighbours from merging, so the board
        // fills one cell at a time and the loss comes with the last open one.
        drop(c.row, c.col, {{k + 1, 1}});
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(game->currentGameState, State::GAME_OVER);
    EXPECT_EQ(log.count("Game Over"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardLoss, ::testing::Values(LossCase{false}, LossCase{true}),
                         [](const auto& info) {
                             return info.param.withLock ? "WithALockedCell" : "AllOpen";
                         });

TEST_F(BoardControllerTest, BackToHomeMidChainLeavesNothingRunning) {
    start(flowerCells(), 10);
    drop(1, 0, {{kRed, 4}});
    drop(0, 0, {{kRed, 6}});
    runSeconds(0.7f);  // inside the clear, before its first cell has gone
    ASSERT_EQ(controller->stepLog().size(), 2u);
    game->backToHome();
    EXPECT_EQ(controller->currentState, BoardController::BOARD_STATE::IDLE);
    // Three seconds outlast the 1.45 s or so left of the clear. A task that lived on would count
    // the ten cells and win, so the goal, the state and the saved level are all checked.
    runSeconds(3.f);
    EXPECT_EQ(game->currentGameState, State::HOME);
    EXPECT_EQ(generator->currentGoalNumber, 0);
    EXPECT_EQ(controller->stepLog().size(), 2u);
    EXPECT_EQ(engine::Settings::instance().getInt("CurrentLevel"), 1);
    EXPECT_TRUE(engine::findObjectsOfType<Hexa::HexaCell>().empty());  // every cell back in the pool
    EXPECT_TRUE(engine::findObjectsOfType<Hexa::BottomCell>().empty());
}

TEST_F(BoardControllerTest, DestroyThreeColumsHammersTheFirstThreeFilledStacksInLevelDataOrder) {
    start(flowerCells(), 100);
    // In the order of the drops the first three would be 5, 1 and 4; the expected 1, 2 and 4 are
    // the lowest indexes. Colours 6, 2, 5 and 3 differ, so nothing merges and no drop needs time
    // to settle.
    for (int k : {5, 1, 4, 2}) {
        const auto& c = controller->chainBoard().cells()[size_t(k)];
        drop(c.row, c.col, {{k + 1, 2}});
    }
    controller->destroyThreeColums();
    for (int k : {1, 2, 4})
        EXPECT_FALSE(controller->cellAt(k)->hexaColumn->hasCells()) << k;
    EXPECT_EQ(controller->cellAt(5)->hexaColumn->cellCount(), 2);
    EXPECT_EQ(controller->hexaColumnsInMap.size(), 4u);  // hammered stacks stay listed
    EXPECT_EQ(controller->chainBoard().placed().size(), 4u);
    EXPECT_EQ(controller->currentState, BoardController::BOARD_STATE::IDLE);
}

// Touches through the camera: a top-down view over the board with the holder below it.
class BoardTouchTest : public BoardControllerTest {
  protected:
    void SetUp() override {
        BoardControllerTest::SetUp();
        engine::Screen::setSize(600, 900);
        camera->orthographicSize = 9;
        camera->transform().setPosition({0, 30, -2});
        camera->transform().setRotation(engine::Quaternion::euler(90, 0, 0));
        holder->transform().setLocalPosition({0, 0, -5});
        start(flowerCells(), 100);
        runSeconds(1.f);  // the pieces have appeared
    }
    engine::Vector2 screenOf(engine::Vector3 world) const {
        const engine::Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 overCell(int row, int col) const {
        const engine::Vector3 p = boardCell(row, col)->transform().position();
        return screenOf({p.x, BoardController::kDragHeight, p.z});
    }
    // Finds a piece by its place, not by its index in the list, which shrinks when a piece leaves:
    // an x of -3, 0 or 3 is slot 0, 1 or 2. Returns null when the slot's piece has gone.
    HexaColumn* slot(int k) const {
        for (const auto& h : holder->hexaColumnList)
            if (h.get() && std::lround(h->positionInHoler.x / 3) + 1 == k) return h.get();
        return nullptr;
    }
};

TEST_F(BoardTouchTest, APieceDraggedOntoAnEmptyCellIsPlaced) {
    HexaColumn* piece = slot(0);
    ASSERT_NE(piece, nullptr);
    const auto groups = piece->currentHexaColumnData.columnDataList;
    engine::InputInjector::drag(0, screenOf(piece->transform().position()), overCell(1, 0), 10);
    step(14);
    EXPECT_EQ(boardCell(1, 0)->hexaColumn->currentHexaColumnData.columnDataList, groups);
    EXPECT_EQ(holder->hexaColumnList.size(), 2u);
}

TEST_F(BoardTouchTest, TouchesCountOnlyWhilePlaying) {
    game->currentGameState = State::READY;
    HexaColumn* piece = slot(0);
    engine::InputInjector::drag(0, screenOf(piece->transform().position()), overCell(1, 0), 10);
    step(14);
    EXPECT_FALSE(boardCell(1, 0)->hexaColumn->hasCells());
    EXPECT_EQ(piece->cellHoder.get(), holder);
    EXPECT_EQ(controller->currentHexaColumn.get(), nullptr);
}

TEST_F(BoardTouchTest, AReleaseOverAnOccupiedCellDropsOnTheLitCellElseThePieceReturns) {
    drop(0, 0, {{0, 2}});  // a colour no piece has, so nothing merges
    HexaColumn* piece = slot(1);
    ASSERT_NE(piece, nullptr);
    // The finger rests two frames over the empty (1, 0), then two over the occupied centre, and
    // lifts there. The piece still lands on (1, 0), so passing over an occupied cell keeps the
    // earlier target. The touches span six frames, which step(10) outlasts.
    engine::InputInjector::beginTouch(0, screenOf(piece->transform().position()));
    engine::InputInjector::nextFrame();
    engine::InputInjector::moveTouch(0, overCell(1, 0));
    engine::InputInjector::nextFrame();
    engine::InputInjector::nextFrame();
    engine::InputInjector::moveTouch(0, overCell(0, 0));
    engine::InputInjector::nextFrame();
    engine::InputInjector::nextFrame();
    engine::InputInjector::endTouch(0, overCell(0, 0));
    step(10);
    EXPECT_TRUE(boardCell(1, 0)->hexaColumn->hasCells());  // the last lit empty cell
    EXPECT_EQ(cellsOn(0, 0), 2);

    HexaColumn* other = slot(2);
    ASSERT_NE(other, nullptr);
    // No cell lies near z = 20, so this release has no target. The 0.3 s below give the piece time
    // to travel back to its slot.
    const engine::Vector2 far = screenOf({0, BoardController::kDragHeight, 20});
    engine::InputInjector::drag(0, screenOf(other->transform().position()), far, 4);
    step(8);
    runSeconds(0.3f);
    EXPECT_EQ(other->cellHoder.get(), holder);
    EXPECT_EQ(other->transform().parent(), &holder->transform());
    EXPECT_LT((other->transform().localPosition() - other->positionInHoler).magnitude(), 1e-3f);
}

}  // namespace
