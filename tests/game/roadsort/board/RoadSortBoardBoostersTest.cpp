// Autosolve and the fill and erase boosters on a board whose generation record lists three unfinished
// roads with solutions of 9, 5 and 9 cells.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/support/service_stand_ins.h"

namespace {

using Cells = std::vector<IntVec2>;

// Stands for a road's generated visualizer, spawner or swallower.
class RoadObjectMarker : public engine::Behaviour {
    PP_TYPE_INLINE_NAMED(RoadObjectMarker, engine::Behaviour, "Test.RoadObjectMarker")
};

// Counts the redraws the erase booster asks for.
struct CountingRecord : RoadSort::BoardGenerationRecord {
    void redrawBoardCells() override { ++redraws; }
    int redraws = 0;
};

// Both ends are included: row(0, 0, 8) gives the 9 cells from (0,0) to (8,0). A toX below fromX
// gives an empty list, which addRoad must not get because it reads the first and last cell.
Cells row(int y, int fromX, int toX) {
    Cells cells;
    for (int x = fromX; x <= toX; ++x)
        cells.push_back({x, y});
    return cells;
}

class RoadSortBoardBoostersTest : public ::testing::Test {
  protected:
    RoadSortBoardBoostersTest() {
        testsupport::resetServiceStandIns();
        meta = std::make_shared<CountingRecord>();
        // The order sets the road indices the tests rely on: 0 and 2 tie at 9 cells, and 1 is the
        // shortest with 5. The rows are kept apart, so no solution crosses another.
        for (const Cells& solution : {row(0, 0, 8), row(2, 0, 4), row(4, 0, 8)})
            addRoad(solution);
        // The board shares this record with the fixture, so roads that a derived fixture adds
        // later reach the board through the same lists.
        scene.board->levelMeta = meta;
        scene.frames(2);
    }

    // The record's lists run in parallel: entry i of each one belongs to road i. Every list must
    // therefore get exactly one entry here, or the indices of later roads drift apart.
    void addRoad(const Cells& solution) {
        DrawableRoadTestScene::Road road = scene.makeRoad(solution.front(), solution.back(), solution);
        roads.push_back(road);
        meta->pathGroups.emplace_back(road.group);
        meta->solutionPaths.push_back(solution);
        auto* goal = engine::GameObject::create("Goal", &scene.level->transform())
                         ->addComponent<RoadSort::ConnectGroupGoal>();
        goal->group = road.group;
        goals.push_back(goal);
        meta->pathGoals.emplace_back(goal);
        meta->pathVisualizers.emplace_back(marker("Visualizer"));
        meta->agentSpawners.emplace_back(marker("Spawner"));
        meta->agentSwallowers.emplace_back(marker("Swallower"));
    }
    // Each marker gets its own object, so the destruction of one can be told from that of the
    // others.
    RoadObjectMarker* marker(const char* name) {
        return engine::GameObject::create(name, &scene.level->transform())->addComponent<RoadObjectMarker>();
    }
    // The cells must match in order as well as in content, so a road laid from its far end does
    // not pass.
    static bool laidOnSolution(const DrawableRoadTestScene::Road& road, const Cells& solution) {
        return road.midStart()->cells() == solution && road.group->areAllConnected();
    }

    DrawableRoadTestScene scene;
    std::shared_ptr<CountingRecord> meta;
    std::vector<DrawableRoadTestScene::Road> roads;
    std::vector<RoadSort::ConnectGroupGoal*> goals;
};

TEST_F(RoadSortBoardBoostersTest, FillLaysTheLongestUnfinishedRoadFirstInOrderAndLocksItFirmly) {
    // With false the fill acts inside the call; no frame runs before the checks.
    scene.board->autoFillBestPath(false);
    EXPECT_TRUE(laidOnSolution(roads[0], meta->solutionPaths[0])) << "9 cells, ahead of road 2 on the tie";
    for (auto* part : roads[0].parts)
        EXPECT_TRUE(part->firmlyLocked);
    // Road 2 is just as long but comes later, so one fill must leave it alone.
    EXPECT_FALSE(roads[2].group->areAllConnected());
    EXPECT_FALSE(roads[1].parts[1]->firmlyLocked);

    goals[0]->clear();  // counts as finished
    // With road 0 out of the running, road 2 with 9 cells is chosen over road 1 with 5.
    scene.board->autoFillBestPath(false);
    EXPECT_TRUE(laidOnSolution(roads[2], meta->solutionPaths[2])) << "the next unfinished longest road";
}

TEST_F(RoadSortBoardBoostersTest, EraseRemovesTheShortestUnfinishedRoadWithItsObjects) {
    // The record's entry turns to none either way, so a separate handle, taken before the erase,
    // is needed to see whether the object itself is gone.
    const engine::Handle<RoadObjectMarker> visualizer(
        static_cast<RoadObjectMarker*>(meta->pathVisualizers[1].get()));
    scene.board->eraseShortestPath(false);
    scene.frames(1);
    EXPECT_FALSE(meta->pathGroups[1]);
    EXPECT_FALSE(meta->pathVisualizers[1]);
    EXPECT_FALSE(meta->agentSpawners[1]);
    EXPECT_FALSE(meta->agentSwallowers[1]);
    EXPECT_FALSE(visualizer) << "the visualizer's object is destroyed";
    // The first cell of road 1's solution, where its start was registered on the grid.
    EXPECT_EQ(scene.grid->getCellComponent<RoadSort::DrawablePath>({0, 2}), nullptr);
    EXPECT_TRUE(goals[1]->isGoalComplete()) << "a cleared goal counts as met";
    ASSERT_EQ(meta->pathGroups.size(), 3u) << "entries become none, the lists keep their length";
    EXPECT_TRUE(meta->pathGroups[0] && meta->pathGroups[2]);
}

TEST_F(RoadSortBoardBoostersTest, EraseTakesTheFirstPedestrianRoadPickedUpByTheErasedRoad) {
    // Each field gets a marker on an object of its own, so the checks can follow them one by one.
    auto pedestrianRoad = [this](int pickUpPathIndex) {
        RoadSort::BoardPedestrianRecord record;
        record.pickUpPathIndex = pickUpPathIndex;
        record.path = marker("Pedestrian Path");
        record.spawner = marker("Pedestrian Spawner");
        record.swallower = marker("Pedestrian Swallower");
        record.pathVisualizer = marker("Pedestrian Path Visualizer");
        record.agentVisualizer = marker("Pedestrian Visualizer");
        record.pedestrianPath = marker("Walkway");
        return record;
    };
    // The erase takes road 1, the shortest. Entry 0 belongs to road 2, while entries 1 and 2 both
    // belong to road 1, so entry 1 is the first match.
    meta->pedestrians = {pedestrianRoad(2), pedestrianRoad(1), pedestrianRoad(1)};
    // Taken before the erase, since the entry's own reference is emptied by it.
    const engine::Handle<engine::Behaviour> walkway(meta->pedestrians[1].pedestrianPath.get());
    scene.board->eraseShortestPath(false);
    scene.frames(1);
    ASSERT_EQ(meta->pedestrians.size(), 3u);
    EXPECT_TRUE(meta->pedestrians[0].path) << "picked up by another road";
    EXPECT_FALSE(meta->pedestrians[1].path || meta->pedestrians[1].spawner ||
                 meta->pedestrians[1].pedestrianPath);
    // No road has index -1, so the emptied entry cannot match a road in a later erase.
    EXPECT_EQ(meta->pedestrians[1].pickUpPathIndex, -1);
    EXPECT_FALSE(walkway) << "its objects are destroyed";
    EXPECT_TRUE(meta->pedestrians[2].path) << "only the first one goes";
    EXPECT_EQ(meta->redraws, 1) << "the board's cells are drawn again";
}

TEST_F(RoadSortBoardBoostersTest, EraseNeverTakesTheFirstRoadAndFallsBackToFinishedOnes) {
    goals[1]->clear();  // both count as finished without being drawn
    goals[2]->clear();
    // Among roads 1 and 2 none is unfinished, so the choice falls to the finished ones: road 1
    // with 5 cells goes before road 2 with 9.
    scene.board->eraseShortestPath(false);
    scene.frames(1);
    EXPECT_TRUE(meta->pathGroups[0]) << "road 0 is the only unfinished one, and is never erased";
    EXPECT_FALSE(meta->pathGroups[1]) << "the shortest of the finished roads from index 1 on";
    EXPECT_TRUE(meta->pathGroups[2]);

    scene.board->eraseShortestPath(false);
    scene.frames(1);
    EXPECT_FALSE(meta->pathGroups[2]);
    // Only road 0 is left, so the third erase finds no candidate and must change nothing.
    scene.board->eraseShortestPath(false);
    scene.frames(1);
    EXPECT_TRUE(meta->pathGroups[0]) << "nothing left to erase";
}

TEST_F(RoadSortBoardBoostersTest, AutosolveConnectsEveryRoadAndCompletesTheBoard) {
    // No frame runs after the call, so laying the roads and completing the board both happen
    // inside it.
    scene.board->autosolve();
    for (size_t i = 0; i < roads.size(); ++i)
        EXPECT_TRUE(laidOnSolution(roads[i], meta->solutionPaths[i])) << "road " << i;
    EXPECT_TRUE(scene.board->isCompleted());
}

TEST_F(RoadSortBoardBoostersTest, AnimatedBoostersHoldInputForOneSecondBeforeActing) {
    scene.board->autoFillBestPath(true);
    EXPECT_TRUE(scene.board->isInputPaused());
    scene.frames(54);  // 0.9 s
    EXPECT_TRUE(scene.board->isInputPaused());
    EXPECT_FALSE(roads[0].group->areAllConnected());
    // Together with the 54 frames before, this makes 62 frames or about 1.03 s, just past the
    // one-second hold.
    scene.frames(8);
    EXPECT_FALSE(scene.board->isInputPaused());
    EXPECT_TRUE(laidOnSolution(roads[0], meta->solutionPaths[0]));

    scene.board->eraseShortestPath(true);
    EXPECT_TRUE(scene.board->isInputPaused());
    // The whole wait in one go. Road 1 is still the shortest road, so it is the one that
    // disappears.
    scene.frames(62);
    EXPECT_FALSE(scene.board->isInputPaused());
    EXPECT_FALSE(meta->pathGroups[1]);
}

TEST_F(RoadSortBoardBoostersTest, WithoutAGenerationRecordBoostersAndAutosolveDoNothing) {
    // Only the board lets go of the record. The fixture still holds it, so the roads can be
    // checked afterwards.
    scene.board->levelMeta.reset();
    scene.board->autoFillBestPath(true);
    scene.board->eraseShortestPath(true);
    scene.board->autosolve();
    // Two frames are far shorter than the one-second hold, so a pause taken by either animated
    // call would still be on at the check below.
    scene.frames(2);
    EXPECT_FALSE(scene.board->isInputPaused());
    EXPECT_FALSE(scene.board->isCompleted());
    // The road still covers just its start cell.
    EXPECT_EQ(roads[0].midStart()->cells(), (Cells{{0, 0}}));
    EXPECT_TRUE(roads[1].group);
}

// Road A runs along row 5; road B goes from (2,3) to (2,7) around A's row.
class SolveGroupTest : public RoadSortBoardBoostersTest {
  protected:
    // The base fixture has already added roads 0 to 2, so A becomes road 3 and B road 4. A's row
    // ends at (4,5) and B's detour passes it at (5,5), so their two solutions share no cell.
    SolveGroupTest() {
        Cells detour{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {4, 7}, {3, 7}, {2, 7}};
        addRoad(row(5, 0, 4));
        addRoad(detour);
        scene.frames(2);
    }
    // The reference points into the list of roads and goes stale if addRoad makes the list grow.
    DrawableRoadTestScene::Road& a() { return roads[3]; }
    DrawableRoadTestScene::Road& b() { return roads[4]; }
};

TEST_F(SolveGroupTest, ACrossedConnectedRoadIsLaidOnItsOwnSolution) {
    // The straight column links B's two ends but runs through A's row at (2,5), so A cannot be
    // solved without moving B.
    b().midStart()->setPath({{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}});
    ASSERT_TRUE(b().group->areAllConnected());
    scene.board->solveGroup(a().group);
    EXPECT_TRUE(laidOnSolution(a(), meta->solutionPaths[3]));
    EXPECT_TRUE(laidOnSolution(b(), meta->solutionPaths[4]));
}

TEST_F(SolveGroupTest, ACrossedUnconnectedRoadGoesBackToItsOrigins) {
    // Stops at (2,6), one cell short of B's end at (2,7), so B is not connected yet still crosses
    // A's row at (2,5).
    b().midStart()->setPath({{2, 3}, {2, 4}, {2, 5}, {2, 6}});
    ASSERT_FALSE(b().group->areAllConnected());
    scene.board->solveGroup(a().group);
    EXPECT_TRUE(laidOnSolution(a(), meta->solutionPaths[3]));
    // An unfinished road is not completed for the player; it shrinks to the cell it started from.
    EXPECT_EQ(b().midStart()->cells(), (Cells{{2, 3}}));
}

TEST_F(SolveGroupTest, RoadsWhoseSolutionsCrossEachOtherAreEachSolvedOnce) {
    // B's solution now runs straight through A's row, and A is drawn round B: each solve crosses the other.
    meta->solutionPaths[4] = {{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}};
    b().midStart()->setPath(meta->solutionPaths[4]);
    // Runs below B's end at (2,7) by way of (2,8), so both roads are connected at the start
    // without sharing a cell.
    a().midStart()->setPath(
        {{0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {4, 7}, {4, 6}, {4, 5}});
    ASSERT_TRUE(a().group->areAllConnected() && b().group->areAllConnected());
    // Solving A pushes B away, and B's solution in turn needs A's cell (2,5). Solving each road at
    // most once is what stops this from going round for ever. Just A is checked, since both
    // solutions claim (2,5).
    scene.board->solveGroup(a().group);
    EXPECT_EQ(a().midStart()->cells(), meta->solutionPaths[3]) << "the solve ends, A on its solution";
}

}  // namespace
