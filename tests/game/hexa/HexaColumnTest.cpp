/*
 * Checks how a stack of hexagon cells is built from colour groups, passes cells to another stack,
 * empties itself and glides home. A stack keeps several views of the same content, namely its
 * groups, its cell objects, a colour per cell, the top colour and the collider, and the tests
 * compare them after a change because they must stay in step. A transfer takes two calls in a
 * fixed order: pop on the receiving stack, then push on the giving one. Stacks and cells come from
 * the fixture's pool, and a stack on the board is reached through its board cell.
 */
#include "game/hexa/HexaColumn.h"

#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using Hexa::ColumnData;
using Hexa::HexaColumn;

class HexaColumnTest : public hexatest::HexaBoardTest {
  protected:
    // Groups are listed from the bottom up as {colour, count}. initColumn comes before
    // createColumn, so a column taken from the pool is reset before it is filled.
    HexaColumn* newStack(std::vector<ColumnData> groups) {
        HexaColumn* stack = pool->getHexaColumn();
        stack->initColumn();
        stack->createColumn({std::move(groups)});
        return stack;
    }
    // Local heights, bottom cell first, so the result does not depend on where the stack stands.
    static std::vector<float> heights(const HexaColumn& stack) {
        std::vector<float> out;
        for (const auto& c : stack.hexaCellList)
            out.push_back(c->transform().localPosition().y);
        return out;
    }
};

TEST_F(HexaColumnTest, GroupsBecomeCellsAtTheirHeightsWithTheirColours) {
    HexaColumn* stack = newStack({{3, 2}, {5, 3}});
    ASSERT_EQ(stack->cellCount(), 5);
    // Each cell adds 0.25: the first lies at 0.25 and the fifth at 5 * 0.25 = 1.25.
    EXPECT_EQ(heights(*stack), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f, 1.25f}));
    EXPECT_EQ(stack->cellColorList, (std::vector<int>{3, 3, 5, 5, 5}));
    EXPECT_EQ(stack->topColorID, 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(stack->hexaCellList[size_t(k)]->transform().parent(), &stack->transform());
        EXPECT_EQ(stack->hexaCellList[size_t(k)]->meshRenderer->sharedMaterial(),
                  colorMaterial(stack->cellColorList[size_t(k)]));
    }
    const engine::BoxCollider* box = stack->boxCollider.get();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->size().x, 2.25f, 1e-5f);
    // The collider counts 0.26 a cell, slightly more than the 0.25 between cells: 5 * 0.26 = 1.3,
    // with the centre at half of that, 0.65.
    EXPECT_NEAR(box->size().y, 1.3f, 1e-5f);
    EXPECT_NEAR(box->size().z, 2.25f, 1e-5f);
    EXPECT_NEAR(box->center().y, 0.65f, 1e-5f);

    // For a held stack the footprint narrows from 2.25 to 1 and the height grows by 2, here from
    // 1.3 to 3.3.
    stack->extendColliderHeight();
    EXPECT_NEAR(box->size().x, 1.f, 1e-5f);
    EXPECT_NEAR(box->size().y, 5 * 0.26f + 2, 1e-5f);
    EXPECT_NEAR(box->size().z, 1.f, 1e-5f);
    EXPECT_NEAR(box->center().y, 0.65f, 1e-5f) << "the held collider keeps its centre";
}

TEST_F(HexaColumnTest, AnEmptyStackHasNoTopColour) {
    HexaColumn* stack = newStack({});
    EXPECT_EQ(stack->topColorID, -1);
    EXPECT_FALSE(stack->hasCells());
    // A group of no cells must not lend its colour to the stack: -1 stands for no top colour here
    // as well.
    HexaColumn* zero = newStack({{4, 0}});
    EXPECT_EQ(zero->topColorID, -1);
}

TEST_F(HexaColumnTest, PopAddsTheSourcesTopGroupTopCellFirst) {
    // Both stacks end in colour 2, the case in which a transfer joins the two top groups instead
    // of adding a new one.
    HexaColumn* destination = newStack({{1, 2}, {2, 6}});
    HexaColumn* source = newStack({{5, 1}, {2, 4}});
    std::vector<Hexa::HexaCell*> sourceTop;
    // Collected before the transfer, from index 4 down to 1; index 0 is the cell of colour 5,
    // which stays behind.
    for (int k = 4; k >= 1; --k)
        sourceTop.push_back(source->hexaCellList[size_t(k)].get());
    // Despite its name, pop adds cells to the stack it is called on; push below removes the group
    // from the source. Between the two calls the source has not yet given up its group in its own
    // records.
    destination->pop(source);
    EXPECT_EQ(destination->currentHexaColumnData.columnDataList.size(), 2u);
    // The top group grows from 6 to 6 + 4 = 10 while the group count stays 2, and the stack has 2
    // + 10 = 12 cells.
    EXPECT_EQ(destination->topGroupCount(), 10);
    EXPECT_EQ(destination->cellCount(), 12);
    EXPECT_EQ(destination->cellColorList.size(), 12u);
    // The destination's own eight cells keep indices 0 to 7, and the source's top cell lands
    // first, at index 8.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(destination->hexaCellList[8 + k].get(), sourceTop[k]);

    source->push();
    EXPECT_EQ(source->cellCount(), 1);
    EXPECT_EQ(source->cellColorList, std::vector<int>{5});
    EXPECT_EQ(source->topColorID, 5);
}

TEST_F(HexaColumnTest, AStackThatGivesItsLastCellsLeavesThePlacedStacks) {
    HexaColumn* keep = newStack({{2, 3}});
    HexaColumn* source = newStack({{2, 3}});
    // Both stacks are listed as placed, so the test can tell that only the emptied one takes
    // itself off the list.
    controller->hexaColumnsInMap = {keep, source};
    keep->pop(source);
    source->push();
    EXPECT_EQ(source->topColorID, -1);
    ASSERT_EQ(controller->hexaColumnsInMap.size(), 1u);
    EXPECT_EQ(controller->hexaColumnsInMap[0].get(), keep);
}

TEST_F(HexaColumnTest, TakingOverAPieceStacksItsCellsAndGroups) {
    content.write("levels/map_1", record(cell(0, 0) + "," + cell(1, 0)));
    buildLevel(1);
    HexaColumn* stack = boardCell(0, 0)->hexaColumn.get();
    HexaColumn* piece = newStack({{6, 3}, {7, 2}});
    // Copied before the takeover, so the test can show that the same cell objects move over and
    // are not replaced by new ones.
    const auto cells = piece->hexaCellList;
    stack->addCellColumn(piece);
    EXPECT_EQ(stack->cellCount(), 5);
    EXPECT_EQ(stack->cellColorList, (std::vector<int>{6, 6, 6, 7, 7}));
    EXPECT_EQ(stack->topColorID, 7);
    EXPECT_EQ(stack->currentHexaColumnData.columnDataList, (std::vector<ColumnData>{{6, 3}, {7, 2}}));
    // The heights are those of a freshly built stack: the cells are laid out again under their new
    // parent.
    EXPECT_EQ(heights(*stack), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f, 1.25f}));
    for (size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(stack->hexaCellList[k], cells[k]);
        EXPECT_EQ(cells[k]->transform().parent(), &stack->transform());
    }
    EXPECT_NEAR(stack->boxCollider->size().y, 1.3f, 1e-5f);
}

TEST_F(HexaColumnTest, ClearingGivesEveryCellBackToThePool) {
    HexaColumn* stack = newStack({{3, 2}, {5, 3}});
    // The pool may already hold spare cells, so only the growth by 2 + 3 = 5 is checked.
    const size_t before = pool->hexaCellPools.size();
    stack->clearAllElements();
    EXPECT_EQ(pool->hexaCellPools.size(), before + 5);
    EXPECT_FALSE(stack->hasCells());
    EXPECT_EQ(stack->topColorID, -1);
    EXPECT_TRUE(stack->currentHexaColumnData.columnDataList.empty());
    EXPECT_NEAR(stack->boxCollider->size().y, 0, 1e-6f);
}

// Glides: linear, 0.2 s, MOVING on the way and IDLE at the end, under their resting parent.
TEST_F(HexaColumnTest, GlidesBackToTheHolderSlotOrItsBoardCell) {
    // Position in the holder is given relative to the holder, so the glide starts from a world
    // position and has to end at local {3, 0, 0}. The new parent is set at the start of the glide,
    // not at its end.
    HexaColumn* piece = newStack({{1, 2}});
    piece->cellHoder = holder;
    piece->positionInHoler = {3, 0, 0};
    piece->transform().setPosition({0, 2.5f, 4});
    piece->moveBack();
    EXPECT_EQ(piece->currentColumnState, HexaColumn::COLUMN_STATE::MOVING);
    EXPECT_EQ(piece->transform().parent(), &holder->transform());
    runSeconds(0.1f);
    EXPECT_EQ(piece->currentColumnState, HexaColumn::COLUMN_STATE::MOVING);
    // 0.1 + 0.15 = 0.25 s, a little more than the 0.2 s glide, so rounding of frame times cannot
    // leave it unfinished.
    runSeconds(0.15f);
    EXPECT_EQ(piece->currentColumnState, HexaColumn::COLUMN_STATE::IDLE);
    EXPECT_EQ(piece->transform().localPosition(), (engine::Vector3{3, 0, 0}));

    content.write("levels/map_1", record(cell(0, 0) + "," + cell(1, 0)));
    buildLevel(1);
    Hexa::BottomCell* home = boardCell(0, 0);
    HexaColumn* stack = home->hexaColumn.get();
    // Detached with its world position kept, as when a stack is lifted off the board;
    // moveToLastBottom must find its own cell again without being told which.
    stack->transform().setParent(nullptr, true);
    stack->transform().setPosition({1, 2, 3});
    stack->moveToLastBottom();
    EXPECT_EQ(stack->transform().parent(), &home->transform());
    runSeconds(0.25f);
    EXPECT_EQ(stack->currentColumnState, HexaColumn::COLUMN_STATE::IDLE);
    EXPECT_EQ(stack->transform().localPosition(), engine::Vector3::zero());
}

}  // namespace
