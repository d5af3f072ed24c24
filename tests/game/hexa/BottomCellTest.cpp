/*
 * Drives board cells in a built level and checks which neighbours they list, how a lock or a
 * selection shows, and which cell is highlighted under a held stack. SetUp writes and builds level
 * 1 for each test. The tests then put stacks on cells, let a step run where the result depends on
 * one, and read the state of the cells and of the controller.
 */
#include "game/hexa/BottomCell.h"

#include "engine/physics/physics.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using Hexa::BottomCell;
using Hexa::HexaColumn;

class BottomCellTest : public hexatest::HexaBoardTest {
  protected:
    void SetUp() override {
        HexaBoardTest::SetUp();
        // Besides the flower, the level holds (2, 0) and (1, 1). The lock and highlight tests rely
        // on (1, 1) being locked.
        content.write("levels/map_1", record(flowerCells() + "," + cell(2, 0) + "," + cell(1, 1, "RV")));
        buildLevel(1);
        step();
    }
    // Asks the cell to list its neighbours again, then keeps the order of the list, so a
    // comparison checks ray order as well as membership.
    std::vector<std::pair<int, int>> nearOf(BottomCell* c) {
        c->getNearCells();
        std::vector<std::pair<int, int>> out;
        for (const auto& n : c->nearCellList)
            out.emplace_back(n->row, n->column);
        return out;
    }
};

// The six neighbours of the centre, clockwise from forward: (1,0) 0, (0,1) 60, (-1,1) 120, (-1,0) 180,
// (-1,-1) 240, (0,-1) 300 degrees.
TEST_F(BottomCellTest, NeighboursOfTheSameTopColourInRayOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::pair<int, int>, int>> stacks;  // cell, top colour
        std::vector<std::pair<int, int>> expected;
    };
    const std::vector<Case> cases = {
        {"all six",
         {{{1, 0}, 4}, {{0, 1}, 4}, {{-1, 1}, 4}, {{-1, 0}, 4}, {{-1, -1}, 4}, {{0, -1}, 4}},
         {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}},
        {"placed out of order", {{{0, -1}, 4}, {{-1, 0}, 4}, {{0, 1}, 4}}, {{0, 1}, {-1, 0}, {0, -1}}},
        {"other colours skipped",
         {{{1, 0}, 2}, {{0, 1}, 4}, {{-1, 1}, 3}, {{-1, -1}, 4}},
         {{0, 1}, {-1, -1}}},
        {"empty neighbours skipped", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding gives each case a board without the stacks of the case before. Cells are
        // looked up again afterwards, since a pointer from before clearMap may no longer stand for
        // a board cell.
        generator->clearMap();
        buildLevel(1);
        // Groups run from bottom to top, so the centre shows colour 4 and the 1 below it plays no
        // part in the match.
        placeStack(boardCell(0, 0), {{1, 2}, {4, 2}});
        for (const auto& [at, colour] : c.stacks)
            placeStack(boardCell(at.first, at.second), {{colour, 2}});
        step();
        EXPECT_EQ(nearOf(boardCell(0, 0)), c.expected);
    }
}

TEST_F(BottomCellTest, AnEmptyStackListsNoNeighboursAndIsNobodysNeighbour) {
    placeStack(boardCell(1, 0), {{4, 2}});
    step();
    // The two checks cover both sides: here the asking cell is empty beside a filled one, and in
    // the next it is filled with only empty cells around it.
    EXPECT_TRUE(nearOf(boardCell(0, 0)).empty()) << "the centre holds no cells";
    EXPECT_TRUE(nearOf(boardCell(1, 0)).empty()) << "an empty stack is nobody's neighbour";
}

TEST_F(BottomCellTest, LockedCellsShowTheirLockAndOpenOnesDoNot) {
    BottomCell* locked = boardCell(1, 1);
    BottomCell* open = boardCell(0, 0);
    EXPECT_TRUE(locked->isLock);
    EXPECT_TRUE(locked->lockObj->activeSelf());
    EXPECT_EQ(locked->meshRenderer->sharedMaterial(), locked->lockMaterial);
    EXPECT_FALSE(open->isLock);
    EXPECT_FALSE(open->lockObj->activeSelf());
    EXPECT_EQ(open->meshRenderer->sharedMaterial(), open->cellMaterial);
    // Selecting swaps the material and lifts the mesh by 0.25 in its local space. Unselecting must
    // bring it back to exactly zero.
    open->selectCell();
    EXPECT_EQ(open->meshRenderer->sharedMaterial(), open->cellSelectedMaterial);
    EXPECT_EQ(open->meshRenderer->transform().localPosition(), (engine::Vector3{0, 0.25f, 0}));
    open->unSelectCell();
    EXPECT_EQ(open->meshRenderer->transform().localPosition(), engine::Vector3::zero());
}

// A held stack highlights the empty cell below it; over an occupied or locked cell the earlier highlight
// stays; only where the ray finds no board cell is it dropped.
TEST_F(BottomCellTest, TheHighlightFollowsTheHeldStackOverEmptyCellsOnly) {
    placeStack(boardCell(-1, 0), {{2, 3}});
    HexaColumn* held = pool->getHexaColumn();
    held->initColumn();
    held->createColumn({{{5, 2}}});
    held->isSelected = true;
    // cellPosition is local to the generator, so it is turned into a world position before the
    // stack is put 2.5 above the cell. The highlight is read after one step has run.
    auto holdOver = [&](int row, int col) {
        held->transform().setPosition(
            generator->transform().transformPoint(generator->cellPosition(row, col)) +
            engine::Vector3{0, 2.5f, 0});
        step();
        return controller->currentHitBottomCell.get();
    };
    BottomCell* empty = boardCell(0, 0);
    EXPECT_EQ(holdOver(0, 0), empty);
    EXPECT_EQ(empty->meshRenderer->sharedMaterial(), empty->cellSelectedMaterial);
    EXPECT_EQ(holdOver(-1, 0), empty) << "occupied";
    EXPECT_EQ(holdOver(1, 1), empty) << "locked";
    // The stack itself records the locked cell it is over, while the controller keeps the last
    // empty one, so the two may differ.
    EXPECT_EQ(held->hitBottomCell.get(), boardCell(1, 1));
    BottomCell* next = boardCell(1, 0);
    EXPECT_EQ(holdOver(1, 0), next);
    EXPECT_EQ(empty->meshRenderer->sharedMaterial(), empty->cellMaterial) << "the earlier one is let go";
    held->transform().setPosition({40, 2.5f, 40});
    step();
    EXPECT_EQ(controller->currentHitBottomCell.get(), nullptr);
    EXPECT_EQ(next->meshRenderer->sharedMaterial(), next->cellMaterial);
}

}  // namespace
