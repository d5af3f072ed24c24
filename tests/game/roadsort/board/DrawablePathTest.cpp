/*
 * Checks how a drawn part grows, retreats, cuts and gives way, driven by simulated touches and by
 * direct calls. A touch-down picks a part, each move extends or retraces it from its tip, and the
 * group reports the change to its listeners. After each change the part's registered cells must
 * equal its path, because the grid lookup decides who occupies a cell. Cutting, locking and
 * free-flow controls are flags in the scene, switched on by the tests that need them.
 */
#include "game/roadsort/board/DrawablePath.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/roadsort/board/DrawablePathGroup.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"

namespace {

using Cells = std::vector<IntVec2>;
using RoadSort::DrawablePath;
using RoadSort::PathState;

class DrawablePathTest : public ::testing::Test {
  protected:
    // A road, wired, with every report it gives counted.
    DrawableRoadTestScene::Road road(IntVec2 from, IntVec2 to) {
        DrawableRoadTestScene::Road r = scene.makeRoad(from, to);
        // Lets the group start and give its first report, so a counter connected afterwards begins
        // at zero.
        scene.frames(2);
        return r;
    }
    void countReports(const DrawableRoadTestScene::Road& r) {
        r.group->pathStateListeners.connect(
            [this](const std::vector<PathState>&, const std::vector<PathState>&) { ++reports; });
    }

    DrawableRoadTestScene scene;
    int reports = 0;
};

TEST_F(DrawablePathTest, DrawingTheMidStartPartOntoTheOtherEndpointConnectsTheRoad) {
    auto r = road({0, 0}, {3, 0});
    countReports(r);
    scene.touchDown({0, 0});
    // One report comes for each cell gained: 1, 2 and 3 after the three moves. Neither touching
    // the tip nor lifting the finger adds one.
    EXPECT_EQ(reports, 0) << "touching the tip changes nothing";
    scene.moveTo({1, 0});
    EXPECT_EQ(reports, 1);
    scene.moveTo({2, 0});
    EXPECT_EQ(reports, 2);
    scene.moveTo({3, 0});
    EXPECT_EQ(reports, 3);
    scene.lift();
    EXPECT_EQ(reports, 3);

    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    // The mid-end part was never drawn and still holds only its origin; the road connects because
    // the other part reaches that cell.
    EXPECT_EQ(r.midEnd()->cells(), (Cells{{3, 0}}));
    EXPECT_TRUE(r.group->areAllConnected());
    const auto chains = r.group->getConnectedPathWithPivot();
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0].cells, (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    ASSERT_EQ(chains[0].pathStates.size(), 4u);
    EXPECT_EQ(chains[0].pathStates.front().path.get(), r.start());
    EXPECT_EQ(chains[0].pathStates.back().path.get(), r.end());
    EXPECT_EQ(r.midStart()->registeredCells, r.midStart()->cells());
}

TEST_F(DrawablePathTest, ATouchDownIsTakenOnThePartOrNextToItsTipAndRetracesToATouchedCell) {
    auto r = road({0, 0}, {9, 9});
    scene.drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    DrawablePath* part = r.midStart();
    ASSERT_EQ(part->cells().size(), 4u);
    // The size of a cell in world units, used below to touch a point a tenth of a cell off centre.
    const float s = scene.grid->totalCellSize();
    // The tip is at {3, 0}. {5, 0} is two steps on and {1, 2} is two rows off the part, so neither
    // touch is taken, while {4, 0} is next to the tip and extends the part to five cells.
    EXPECT_FALSE(part->handleTouchToggled(scene.centre({5, 0}), true))
        << "two steps from the tip, off the part";
    EXPECT_FALSE(part->handleTouchToggled(scene.centre({1, 2}), true));
    EXPECT_TRUE(part->handleTouchToggled(scene.centre({4, 0}), true));
    EXPECT_EQ(part->cells().size(), 5u);
    // {1, 0} lies on the part, so everything after it is dropped. The finger's offset within the
    // cell becomes the end pivot, measured in cells: 0.1 * s in the world gives 0.1.
    EXPECT_TRUE(part->handleTouchToggled(scene.centre({1, 0}) + engine::Vector3{0.1f * s, 0, 0}, true));
    EXPECT_EQ(part->cells(), (Cells{{0, 0}, {1, 0}}));
    EXPECT_NEAR(part->path->endPivot.x, 0.1f, 1e-4f);
}

TEST_F(DrawablePathTest, AFastSwipeIsFilledWhenItsColumnIsNextToTheTipsAndOtherwiseFollowsTheTipsColumn) {
    auto r = road({0, 0}, {9, 9});
    scene.touchDown({0, 0});
    // The finger jumps one column and three rows in a single move. The gap is filled by stepping
    // to column 1 first and then up it.
    scene.moveTo({1, 3});
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}})) << "x first, then y";
    scene.lift();

    auto other = road({5, 0}, {9, 8});
    scene.touchDown({5, 0});
    // Two columns away is too far to fill, so the part only climbs its own column 5 to the
    // finger's row and stops at {5, 2}. The next two moves go one column at a time and are
    // followed normally.
    scene.moveTo({7, 2});
    EXPECT_EQ(other.midStart()->cells(), (Cells{{5, 0}, {5, 1}, {5, 2}}))
        << "two columns off: the tip's column";
    scene.moveTo({6, 2});
    scene.moveTo({7, 2});
    EXPECT_EQ(other.midStart()->cells(), (Cells{{5, 0}, {5, 1}, {5, 2}, {6, 2}, {7, 2}}));
    scene.lift();
    EXPECT_TRUE(other.midStart()->path->isPathValid());
}

TEST_F(DrawablePathTest, WithoutCuttingAnUnconnectedTipIsPushedBackAndAMiddleOrMeetingCellIsRefused) {
    // The blue road comes down column 2 from (2,4); the red one is drawn along row 1 into it.
    struct Case {
        const char* what;
        // {8, 8} is far off and keeps the blue road unconnected; {2, 0} lets its two parts meet at
        // {2, 1}.
        IntVec2 blueEnd;
        Cells blue;         // the blue mid-start part's stroke
        Cells blueMidEnd;   // the blue mid-end part's stroke, empty for none
        Cells redExpected;  // the red mid-start part after its stroke (0,1) (1,1) (2,1)
        Cells blueExpected;
    };
    // All three cases contest {2, 1}. In the first it is the blue tip, which yields. In the second
    // blue runs on to {2, 0}, so giving way would cost more than the tip. In the third both blue
    // parts end there, and yielding would break a connected road. When refused, red stops at {1,
    // 1}.
    const Case cases[] = {
        {"the tip is pushed back one cell",
         {8, 8},
         {{2, 4}, {2, 3}, {2, 2}, {2, 1}},
         {},
         {{0, 1}, {1, 1}, {2, 1}},
         {{2, 4}, {2, 3}, {2, 2}}},
        {"a middle cell is refused",
         {8, 8},
         {{2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}},
         {},
         {{0, 1}, {1, 1}},
         {{2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}}},
        {"the meeting cell of a connected road is refused",
         {2, 0},
         {{2, 4}, {2, 3}, {2, 2}, {2, 1}},
         {{2, 0}, {2, 1}},
         {{0, 1}, {1, 1}},
         {{2, 4}, {2, 3}, {2, 2}, {2, 1}}},
    };
    for (const Case& c : cases) {
        // A scene of its own for each case, so that no cells or roads carry over from the one
        // before.
        DrawableRoadTestScene fresh;
        auto blue = fresh.makeRoad({2, 4}, c.blueEnd);
        auto red = fresh.makeRoad({0, 1}, {9, 9});
        fresh.frames(2);
        fresh.drag(c.blue);
        if (!c.blueMidEnd.empty()) fresh.drag(c.blueMidEnd);
        // Makes sure the blue road really is in the state the case describes before red is drawn
        // into it.
        ASSERT_EQ(blue.midStart()->cells(), c.blue) << c.what;
        ASSERT_EQ(blue.group->areAllConnected(), !c.blueMidEnd.empty()) << c.what;
        fresh.drag({{0, 1}, {1, 1}, {2, 1}});
        EXPECT_EQ(red.midStart()->cells(), c.redExpected) << c.what;
        EXPECT_EQ(blue.midStart()->cells(), c.blueExpected) << c.what;
    }
}

TEST_F(DrawablePathTest, WithCuttingACrossingCutsTheOtherRoadWhichRegrowsWhenTheFingerRetreats) {
    scene.flags->cuttingRoads.setEnabled(true);
    auto blue = scene.makeRoad({2, 5}, {8, 8});
    auto red = scene.makeRoad({0, 2}, {9, 9});
    scene.frames(2);
    // Blue runs down column 2 from row 5 to row 0 and red comes along row 2, so they cross at {2,
    // 2}. Blue keeps the three cells before the crossing and loses the three from there on.
    const Cells blueDrawn{{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}};
    scene.drag(blueDrawn);
    ASSERT_EQ(blue.midStart()->cells(), blueDrawn);

    scene.touchDown({0, 2});
    scene.moveTo({1, 2});
    scene.moveTo({2, 2});
    EXPECT_EQ(red.midStart()->cells(), (Cells{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(blue.midStart()->cells(), (Cells{{2, 5}, {2, 4}, {2, 3}})) << "cut just before the crossing";
    scene.moveTo({3, 2});
    EXPECT_EQ(blue.midStart()->cells(), (Cells{{2, 5}, {2, 4}, {2, 3}}));
    // The finger stays down the whole time. Once red has retreated to {1, 2} the crossing is free
    // again and blue gets back all six cells.
    scene.moveTo({2, 2});
    scene.moveTo({1, 2});
    EXPECT_EQ(red.midStart()->cells(), (Cells{{0, 2}, {1, 2}}));
    EXPECT_EQ(blue.midStart()->cells(), blueDrawn) << "regrown in the same touch";
    scene.lift();
    // The regrown cells must be registered on the grid too, or other roads would find them free.
    EXPECT_EQ(blue.midStart()->registeredCells, blueDrawn);

    // A fixed endpoint of another road is never entered.
    scene.drag({{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 5}});
    EXPECT_EQ(red.midStart()->cells(), (Cells{{0, 2}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}));
    EXPECT_EQ(blue.start()->cells(), (Cells{{2, 5}}));
    EXPECT_EQ(blue.midStart()->cells().front(), (IntVec2{2, 5}));
}

TEST_F(DrawablePathTest, ALockedRoadIgnoresATouchDownAndUnlocksWhenTheFingerMovesToAFreeCell) {
    scene.flags->lockRoads.setEnabled(true);
    auto r = road({0, 0}, {3, 0});
    scene.drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_TRUE(r.group->areAllConnected());
    // No call locks the part here; with the flag on, connecting the road does it.
    ASSERT_TRUE(r.midStart()->isLocked());
    const Cells connected = r.midStart()->cells();

    scene.touchDown({1, 0});
    EXPECT_EQ(r.midStart()->cells(), connected) << "a touch-down changes nothing";
    EXPECT_EQ(scene.board->touchController->currentTouchable(), r.midStart())
        << "but the part holds the touch";
    // The touched cell {1, 0} becomes the point to draw from: the cells after it are dropped and
    // {1, 1} is added, which breaks the connection and so the lock.
    scene.moveTo({1, 1});
    scene.lift();
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_FALSE(r.group->areAllConnected());
}

TEST_F(DrawablePathTest, WithFreeFlowControlsTouchingAPartTakesItsPartnerBackToItsOrigin) {
    scene.flags->freeFlowControls.setEnabled(true);
    auto r = road({0, 0}, {6, 0});
    scene.drag({{6, 0}, {5, 0}, {4, 0}});
    ASSERT_EQ(r.midEnd()->cells(), (Cells{{6, 0}, {5, 0}, {4, 0}}));
    // The touch-down alone takes the mid-end part back; no move is needed.
    scene.touchDown({0, 0});
    EXPECT_EQ(r.midEnd()->cells(), (Cells{{6, 0}}));
    scene.lift();
}

TEST_F(DrawablePathTest, AFirmlyLockedPartDrawsNothingAndReportsTheTouchOnce) {
    auto r = road({0, 0}, {6, 0});
    countReports(r);
    r.midStart()->setLockedFirmly(true);
    scene.drag({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}}));
    EXPECT_GE(reports, 1) << "the touch forces a report";
    // Reading the flag also clears it, so one touch is seen by one reader and the second call
    // gives false. Swapping or repeating these calls changes the outcome.
    EXPECT_TRUE(r.midStart()->getDidTouchWhileFirmlyLocked());
    EXPECT_FALSE(r.midStart()->getDidTouchWhileFirmlyLocked());
}

TEST_F(DrawablePathTest, ProgrammaticChangesFollowTheirOwnRules) {
    auto r = road({0, 0}, {9, 9});
    DrawablePath* part = r.midStart();
    part->setPath({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(part->registeredCells, part->cells());
    // Clearing a cell in the middle drops all that follows it as well, since a path cannot have a
    // hole: four cells become two.
    part->clearCell({2, 0});
    EXPECT_EQ(part->cells(), (Cells{{0, 0}, {1, 0}}));
    part->clearCell({0, 0});
    EXPECT_EQ(part->cells(), (Cells{{0, 0}, {1, 0}})) << "the origin is never cleared";
    // {3, 0} is two steps from the tip {1, 0}, so {2, 0} is put in between.
    part->addCell({3, 0});
    EXPECT_EQ(part->cells(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}})) << "gaps filled";
    part->backtrackOneCell();
    EXPECT_EQ(part->cells(), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    part->backtrackToOrigin();
    EXPECT_EQ(part->cells(), (Cells{{0, 0}}));
    EXPECT_EQ(scene.grid->getCellComponent<DrawablePath>({1, 0}), nullptr) << "cells left are unregistered";
}

TEST_F(DrawablePathTest, APartThatChangesComesBehindTheOtherOccupantsOfTheCellsItKeeps) {
    auto first = road({0, 1}, {9, 9});
    auto second = road({1, 0}, {9, 8});
    DrawablePath* a = first.midStart();
    DrawablePath* b = second.midStart();
    const IntVec2 shared{1, 1};
    // The order of these two calls matters: a registers on the shared cell first, and the single
    // lookup returns the first one registered.
    a->setPath({{0, 1}, shared});
    b->setPath({{1, 0}, shared});
    EXPECT_EQ(scene.grid->getCellComponent<DrawablePath>(shared), a) << "the first registered decides";
    // Growing at its tip re-registers the part on every cell, so on the shared one it now comes last.
    a->addCell({2, 1});
    EXPECT_EQ(scene.grid->getCellComponent<DrawablePath>(shared), b);
    EXPECT_EQ(a->registeredCells, a->cells());
    // A change of the other part brings that one behind it again.
    b->addCell({1, 2});
    ASSERT_EQ(b->cells(), (Cells{{1, 0}, shared, {1, 2}}));
    // The list comes in order of registration, so it shows a ahead of b after b's own change.
    const auto both = scene.grid->getCellComponents<DrawablePath>(shared);
    ASSERT_TRUE(both);
    EXPECT_EQ(*both, (std::vector<DrawablePath*>{a, b}));
}

TEST_F(DrawablePathTest, ADestroyedPartLeavesItsCellsAndTheTouchController) {
    auto r = road({0, 0}, {9, 9});
    r.midStart()->setPath({{0, 0}, {1, 0}});
    engine::destroy(r.midStart()->gameObject());
    scene.frames(1);
    EXPECT_EQ(scene.grid->getCellComponent<DrawablePath>({1, 0}), nullptr);
    for (auto* t : scene.board->touchController->registeredTouchListeners())
        EXPECT_NE(t, static_cast<RoadSort::RoadSortTouchable*>(r.midStart()));
    // A touch on the cell the part has left must run through without reaching it; no expectation
    // follows because getting to the end is the check.
    scene.touchDown({1, 0});
    scene.lift();
}

TEST_F(DrawablePathTest, RedrawingARoadKeepsTheGridsCellsBounded) {
    auto r = road({0, 0}, {9, 9});
    DrawablePath* part = r.midStart();
    const Cells shortPath{{0, 0}, {1, 0}};
    const Cells longPath{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
    part->setPath(longPath);
    // Taken after the long path, so every cell used by the rounds below has already been counted
    // once.
    const size_t cells = scene.grid->registeredCells.size();
    // Odd rounds set the long path and even ones the short path, so round 200 ends on the short
    // one. The grid's count must still be that of the long path: cells are reused, not added anew
    // with each redraw.
    for (int round = 1; round <= 200; ++round)
        part->setPath(round % 2 ? longPath : shortPath);
    EXPECT_EQ(part->cells(), shortPath);
    EXPECT_EQ(scene.grid->registeredCells.size(), cells);
    EXPECT_EQ(scene.grid->getCellComponent<DrawablePath>({1, 0}), part);
    EXPECT_EQ(scene.grid->getCellComponent<DrawablePath>({3, 1}), nullptr);
}

}  // namespace
