/*
 * Checks how a board's touch controller picks a road for a finger, feeds it the cells the finger
 * crosses and reports those cells to listeners. Most tests make roads in the scene, let two frames
 * pass and then press, move and lift through the scene's helpers. One test calls the controller's
 * plane handlers directly, because it needs exact positions. The results are read from the road's
 * cell list, from the controller's current touchable and from what connected listeners recorded.
 */
#include "game/roadsort/board/RoadSortBoardTouchController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/transform.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"

namespace {

using Cells = std::vector<IntVec2>;

class RoadSortBoardTouchControllerTest : public ::testing::Test {
  protected:
    // Dereferences the board's controller without a check, so the scene must have given the board
    // one before a test calls this.
    RoadSort::RoadSortBoardTouchController& controller() { return *scene.board->touchController; }

    DrawableRoadTestScene scene;
};

TEST_F(RoadSortBoardTouchControllerTest, TheControllerFollowsAHorizontalPlaneThroughTheBoard) {
    ASSERT_TRUE(controller().touchPlane);
    const engine::Transform& plane = controller().touchPlane->transform();
    EXPECT_EQ(plane.gameObject().name(), "TouchPlane");
    EXPECT_EQ(plane.parent(), &controller().transform());
    // A forward vector with y = -1 points straight down, which makes the plane facing that way
    // horizontal.
    EXPECT_NEAR(plane.forward().y, -1.0f, 1e-5f);
}

TEST_F(RoadSortBoardTouchControllerTest, OfTwoRoadsEquallyFarTheShorterThenTheFirstRegisteredTakesTheTouch) {
    auto a = scene.makeRoad({2, 0}, {9, 0});
    auto b = scene.makeRoad({4, 1}, {9, 9});
    scene.frames(2);
    // Both tips are now one cell from (3,1), so distance cannot decide. Road a has two cells and b
    // has one, and b wins.
    a.midStart()->setPath({{2, 0}, {2, 1}});
    // (3,1) is one cell from a's tip (2,1) and from b's only cell (4,1).
    EXPECT_EQ(controller().getClosestTouchable(scene.centre({3, 1})), b.midStart()) << "fewer cells";
    // With one cell each the length ties too, which leaves the order of registration; a was made
    // before b.
    a.midStart()->setPath({{2, 1}});
    EXPECT_EQ(controller().getClosestTouchable(scene.centre({3, 1})), a.midStart()) << "registered first";

    // The plane's events with the exact positions: screen pixels would break the tie.
    controller().handleTouchToggled(scene.centre({3, 1}), true);
    EXPECT_EQ(controller().currentTouchable(), a.midStart());
    // The touch down at (3,1) already added that cell to a, so this move appends (3,2) behind it
    // and b keeps its single cell.
    controller().handleTouchMoved(scene.centre({3, 2}), {});
    controller().handleTouchToggled(scene.centre({3, 2}), false);
    EXPECT_EQ(a.midStart()->cells(), (Cells{{2, 1}, {3, 1}, {3, 2}}));
    EXPECT_EQ(b.midStart()->cells(), (Cells{{4, 1}}));
    EXPECT_EQ(controller().currentTouchable(), nullptr) << "the lift ends the touch";
}

TEST_F(RoadSortBoardTouchControllerTest, ADeclinedTouchDownThenSlidingOntoTheTipStartsDrawing) {
    auto r = scene.makeRoad({0, 0}, {9, 9});
    scene.frames(2);
    // (3,0) is three cells from the tip (0,0), so no road takes the touch. The finger stays down,
    // and each later move tries again: two cells away is still too far, one cell away is taken and
    // drawn at once.
    scene.touchDown({3, 0});
    EXPECT_EQ(controller().currentTouchable(), nullptr);
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}}));
    scene.moveTo({2, 0});
    EXPECT_EQ(controller().currentTouchable(), nullptr) << "still two cells from the tip";
    scene.moveTo({1, 0});
    EXPECT_EQ(controller().currentTouchable(), r.midStart());
    scene.moveTo({1, 1});
    scene.lift();
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}, {1, 0}, {1, 1}}));
}

TEST_F(RoadSortBoardTouchControllerTest, CellTouchListenersHearTheFingerWhetherOrNotARoadHoldsIt) {
    std::vector<std::tuple<IntVec2, IntVec2, bool>> cellTouches;
    std::vector<std::tuple<IntVec2, engine::Vector2, bool>> vectorTouches;
    controller().touchListener.connect(
        [&](IntVec2 cell, IntVec2 pivot, bool down) { cellTouches.emplace_back(cell, pivot, down); });
    controller().vectorTouchListener.connect([&](IntVec2 cell, engine::Vector2 pivot, bool down) {
        vectorTouches.emplace_back(cell, pivot, down);
    });
    // Pivots are measured from the cell's centre in units of the pitch. An offset of 0.4 * s
    // therefore arrives as 0.4 in the vector pivot and is rounded to 1 in the integer pivot.
    const float s = scene.grid->totalCellSize();
    const engine::Vector3 high{0.4f * s, 0, 0};  // in the cell's high quarter along x
    scene.touchDownAt(scene.centre({1, 1}));
    scene.moveToPoint(scene.centre({2, 1}) + high);
    scene.moveTo({2, 2});
    scene.lift();
    using Cell = std::tuple<IntVec2, IntVec2, bool>;
    // One press, two moves and one lift give four events. The lift repeats the last cell, (2,2),
    // with the flag false.
    EXPECT_EQ(cellTouches, (std::vector<Cell>{Cell{{1, 1}, {0, 0}, true}, Cell{{2, 1}, {1, 0}, true},
                                              Cell{{2, 2}, {0, 0}, true}, Cell{{2, 2}, {0, 0}, false}}));
    // The loop and the checks below index four entries, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(vectorTouches.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(std::get<0>(vectorTouches[i]), std::get<0>(cellTouches[i])) << i;
        EXPECT_EQ(std::get<2>(vectorTouches[i]), std::get<2>(cellTouches[i])) << i;
    }
    EXPECT_NEAR(std::get<1>(vectorTouches[1]).x, 0.4f, 1e-3f);
    EXPECT_NEAR(std::get<1>(vectorTouches[0]).x, 0.0f, 1e-3f);
}

TEST_F(RoadSortBoardTouchControllerTest, WithInputOffNoTouchReachesARoadOrACellTouchListener) {
    auto r = scene.makeRoad({0, 0}, {9, 9});
    scene.frames(2);
    int cellTouches = 0;
    controller().touchListener.connect([&](IntVec2, IntVec2, bool) { ++cellTouches; });
    // The pause is held through this handle, and input comes back on when release() is called on
    // it.
    auto pause = scene.board->pauseInput();
    ASSERT_FALSE(controller().inputEnabled);
    scene.drag({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}}));
    EXPECT_FALSE(r.midStart()->isTouchDown());
    EXPECT_EQ(cellTouches, 0);
    pause->release();
    ASSERT_TRUE(controller().inputEnabled);
    scene.drag({{0, 0}, {1, 0}});
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}, {1, 0}}));
    // The counter was still 0 after the paused drag, so these three are the press, the move and
    // the lift of the second drag.
    EXPECT_EQ(cellTouches, 3);
}

// With no road on the board there is nothing to pick, yet the cell listeners still hear the press,
// the move and the lift.
TEST_F(RoadSortBoardTouchControllerTest, AMoveOnABoardWithoutTouchablesDoesNothing) {
    int cellTouches = 0;
    controller().touchListener.connect([&](IntVec2, IntVec2, bool) { ++cellTouches; });
    scene.drag({{0, 0}, {1, 0}});
    EXPECT_EQ(controller().currentTouchable(), nullptr);
    EXPECT_EQ(cellTouches, 3);
}

}  // namespace
