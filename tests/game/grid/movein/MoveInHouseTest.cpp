/*
 * Lays out houses from rooms and checks the resulting grid, the walls between cells, the grouping
 * of walls into runs and the wall objects made from them. Rooms must be added before the scene is
 * laid out, because the house takes its size and offsets from them. A wall is asked for from a
 * room cell and a direction, whereas a run names the low corner of each segment, so the same wall
 * shows up under different coordinates in the two kinds of test.
 */
#include "game/grid/movein/MoveInHouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/grid/movein/HouseScene.h"

namespace {

using MoveIn::MoveInWall;
using MoveIn::WallInsideHouse;

std::string text(IntVec2 c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// Puts the room's name in front of the cells, so a comparison also catches a run that has the
// right cells but belongs to the wrong room.
std::string runText(const WallInsideHouse& run) {
    std::string out = run.room->room->gameObject().name() + ":";
    for (const IntVec2 c : run.cells)
        out += " " + text(c);
    return out;
}

// Room A covers house cells (0..2, 0..2), room B (3..5, 1..3): the house is 6 x 4, with cells (0..2, 3) and
// (3..5, 0) outside every room. A and B share the edge between x 2 and 3 for rows 1 and 2.
class TwoRoomsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.addRoom("A", {0, 0}, {3, 3});
        scene.addRoom("B", {3, 1}, {3, 3});
        scene.build();
    }
    // States the layout a second time, independent of the house code, so the wall test does not
    // check the house against its own answers.
    static bool inRoom(IntVec2 c) {
        const bool a = c.x >= 0 && c.x < 3 && c.y >= 0 && c.y < 3;
        const bool b = c.x >= 3 && c.x < 6 && c.y >= 1 && c.y < 4;
        return a || b;
    }
    moveintest::HouseScene scene;
};

TEST_F(TwoRoomsTest, TheHouseGridCoversBothRoomsAtTheirOffsets) {
    const Jam::Grid& grid = *scene.house->grid;
    EXPECT_EQ(grid.gridWidth, 6);
    EXPECT_EQ(grid.gridHeight, 4);
    ASSERT_EQ(scene.house->roomsInsideHouse.size(), 2u);
    EXPECT_EQ(scene.house->roomsInsideHouse[0].gridOffset, (IntVec2{0, 0}));
    // The offset turns a room cell into a house cell: B's own (1, 1) is house cell (4, 2), whose
    // centre is at x 4.5 and z 2.5.
    EXPECT_EQ(scene.house->roomsInsideHouse[1].gridOffset, (IntVec2{3, 1}));
    // House cells coincide with room cells.
    EXPECT_EQ(grid.getWorldCellPosition(4, 2, true, true).x, 4.5f);
    EXPECT_EQ(grid.getWorldCellPosition(4, 2, true, true).z, 2.5f);
    EXPECT_FALSE(scene.log.containsLevel(engine::LogLevel::Error, "MoveInHouse"));
}

TEST_F(TwoRoomsTest, WallsStandWhereARoomCellBordersANonRoomCellAndNowhereElse) {
    const IntVec2 directions[] = {IntVec2::up, IntVec2::down, IntVec2::left, IntVec2::right};
    int walls = 0;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 4; ++y) {
            const IntVec2 c{x, y};
            if (!inRoom(c)) continue;
            for (const IntVec2 d : directions) {
                const bool expected = !inRoom(c + d);
                EXPECT_EQ(scene.house->getWall(c, d) != nullptr, expected)
                    << text(c) << " toward " << text(d);
                EXPECT_EQ(scene.house->isWallInTheWay(c, c + d), expected)
                    << text(c) << " toward " << text(d);
                // Counts one wall per room cell and side. Each 3 x 3 room has 12 outer sides, and
                // the shared edge of two rows takes two from each room: 24 - 4 = 20.
                walls += expected;
            }
        }
    EXPECT_EQ(walls, 20);
    // The shared edge of the two rooms has none, either way.
    EXPECT_FALSE(scene.house->isWallInTheWay({2, 1}, {3, 1}));
    EXPECT_FALSE(scene.house->isWallInTheWay({3, 2}, {2, 2}));
}

// Here the rooms line up fully, so the straight bottom and top borders are each 6 cells long yet
// still split into two runs where the room changes.
TEST(MoveInHouseTest, TwoRoomsSideBySideHaveWallsAllRoundAndNoneBetweenThem) {
    moveintest::HouseScene scene;
    scene.addRoom("A", {0, 0}, {3, 3});
    scene.addRoom("B", {3, 0}, {3, 3});
    scene.build();
    ASSERT_EQ(scene.house->grid->gridWidth, 6);
    ASSERT_EQ(scene.house->grid->gridHeight, 3);
    for (int y = 0; y < 3; ++y) {
        EXPECT_FALSE(scene.house->isWallInTheWay({2, y}, {3, y})) << "row " << y;
        EXPECT_FALSE(scene.house->isWallInTheWay({3, y}, {2, y})) << "row " << y;
        EXPECT_TRUE(scene.house->isWallInTheWay({0, y}, {-1, y})) << "row " << y;
        EXPECT_TRUE(scene.house->isWallInTheWay({5, y}, {6, y})) << "row " << y;
    }
    for (int x = 0; x < 6; ++x) {
        EXPECT_TRUE(scene.house->isWallInTheWay({x, 0}, {x, -1})) << "column " << x;
        EXPECT_TRUE(scene.house->isWallInTheWay({x, 2}, {x, 3})) << "column " << x;
        EXPECT_FALSE(scene.house->isWallInTheWay({x, 1}, {x, 2})) << "column " << x;
    }
    // Runs along the border: bottom and top of each room, the two outer sides.
    EXPECT_EQ(scene.house->wallsInsideHouse.size(), 6u);
}

// Walls belong to the room's side. (0, 3) lies just above A's (0, 2), which has a wall toward it,
// but asking from (0, 3) gives null. A cell off the grid, such as (-1, 0), also gives null instead
// of failing.
TEST_F(TwoRoomsTest, ACellOutsideEveryRoomHasNoWallThoughOneBordersIt) {
    EXPECT_EQ(scene.house->getWall({0, 3}, IntVec2::down), nullptr);
    EXPECT_EQ(scene.house->getWall({3, 0}, IntVec2::left), nullptr);
    EXPECT_EQ(scene.house->getWall({3, 0}, IntVec2::up), nullptr);
    EXPECT_EQ(scene.house->getRoomAtCell({0, 3}), nullptr);
    EXPECT_TRUE(scene.house->getRoomsAtCell({0, 3}).empty());
    EXPECT_EQ(scene.house->getWall({-1, 0}, IntVec2::right), nullptr);
}

// A run's cells name segments by their low corner, so they may lie outside the room or the grid:
// B's right side is at column 6 of a house with columns 0 to 5. On the line x = 3, row 0 has A
// against an empty cell, rows 1 and 2 are the shared edge, and row 3 has an empty cell against B,
// which leaves two runs of one segment.
TEST_F(TwoRoomsTest, RunsFollowALineWhileTheirRoomStaysTheSame) {
    std::vector<std::string> runs;
    for (const auto& run : scene.house->wallsInsideHouse)
        runs.push_back(runText(*run));
    const std::vector<std::string> expected{
        // The horizontal pass, line by line from the house's low border.
        "A: (0, 0) (1, 0) (2, 0)", "B: (3, 1) (4, 1) (5, 1)", "A: (0, 3) (1, 3) (2, 3)",
        "B: (3, 4) (4, 4) (5, 4)",
        // The vertical pass: the line between x 2 and 3 changes room after a stretch without a wall.
        "A: (0, 0) (0, 1) (0, 2)", "A: (3, 0)", "B: (3, 3)", "B: (6, 1) (6, 2) (6, 3)"};
    EXPECT_EQ(runs, expected);
}

TEST_F(TwoRoomsTest, EachRunGetsAWallObjectStretchedAlongItsCells) {
    std::vector<MoveInWall*> walls;
    TransformUtils::findAll<MoveInWall>(&scene.house->transform(), walls, 5, false);
    // Four horizontal and four vertical runs, one object each.
    ASSERT_EQ(walls.size(), 8u);
    for (const MoveInWall* wall : walls) {
        const float cells = float(wall->cells.size());
        // The z scale equals the cell count only because the rooms have a pitch of 1; x is the
        // wall's thickness and does not depend on the run.
        EXPECT_NEAR(wall->transform().localScale().z, cells, 1e-5f) << "a run of " << cells << " cells";
        EXPECT_NEAR(wall->transform().localScale().x, 0.1f, 1e-6f);
    }
}

// One run and the two grid corners it must reach. The end corner is the last cell plus one step
// along the run: (5, 3) leads to (6, 3) along x, and (3, 2) leads to (3, 3) along z.
struct WallEndCase {
    const char* name;
    std::vector<IntVec2> cells;
    bool horizontal;
    IntVec2 startCorner;
    IntVec2 endCorner;
};

class WallEndTest : public ::testing::TestWithParam<WallEndCase> {};

TEST_P(WallEndTest, ARunSpansFromItsFirstCellsLowCornerToOneSegmentPastItsLast) {
    const WallEndCase& c = GetParam();
    moveintest::HouseScene scene;
    scene.addRoom("Room", {0, 0}, {8, 5});
    // Only laid out, never started: the wall's geometry needs the house grid but no frames.
    scene.layOut();
    auto* wall = engine::GameObject::create("Wall")->addComponent<MoveInWall>();
    // House, cells and direction have to be in place before createView, which positions and
    // stretches the wall from them.
    wall->house = scene.house;
    wall->cells = c.cells;
    wall->horizontal = c.horizontal;
    wall->createView();
    const Jam::Grid& grid = *scene.house->grid;
    const engine::Vector3 start = grid.getWorldCellPosition(c.startCorner, false, true);
    const engine::Vector3 end = grid.getWorldCellPosition(c.endCorner, false, true);
    const auto [from, to] = wall->endPoints();
    EXPECT_EQ(from, start);
    EXPECT_EQ(to, end);
    const engine::Vector3 middle = (start + end) * 0.5f;
    EXPECT_NEAR(wall->transform().position().x, middle.x, 1e-5f);
    EXPECT_NEAR(wall->transform().position().z, middle.z, 1e-5f);
    EXPECT_NEAR(wall->transform().localScale().z, (end - start).magnitude(), 1e-5f);
    // Guards the one-segment cases: measured from first cell to last cell, without the extra step,
    // their length would be 0.
    EXPECT_GT(wall->transform().localScale().z, 0.99f) << "a wall is never zero-length";
    // Its forward axis runs along the wall.
    const engine::Vector3 forward = wall->transform().forward();
    // The sign is dropped because the wall may face either way along its line.
    EXPECT_NEAR(std::fabs(forward.x), c.horizontal ? 1.0f : 0.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(forward.z), c.horizontal ? 0.0f : 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WallEndTest,
    ::testing::Values(
        WallEndCase{"FourSegmentsAlongX", {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, true, {2, 3}, {6, 3}},
        WallEndCase{"TwoSegmentsAlongZ", {{3, 1}, {3, 2}}, false, {3, 1}, {3, 3}},
        WallEndCase{"OneSegmentAlongX", {{4, 2}}, true, {4, 2}, {5, 2}},
        WallEndCase{"OneSegmentAlongZ", {{1, 0}}, false, {1, 0}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two cells of 1.5 make Wide A 3 units wide, so Wide B at x 3 touches it. Both rooms break the
// rule, yet the house reports it once, not once per room.
TEST(MoveInHouseTest, RoomsWhosePitchIsNotOneAreOneErrorNamingTheHouse) {
    moveintest::HouseScene scene;
    scene.addRoom("Wide A", {0, 0}, {2, 2}, 1.5f);
    scene.addRoom("Wide B", {3, 0}, {2, 2}, 1.5f);
    scene.layOut();
    EXPECT_EQ(scene.log.count("every room's cell pitch"), 1u);
    EXPECT_TRUE(scene.log.containsLevel(engine::LogLevel::Error, "MoveInHouse \"House\""));
    // The house is laid out all the same.
    ASSERT_TRUE(scene.house->grid);
    EXPECT_EQ(scene.house->roomsInsideHouse.size(), 2u);
}

// Laying out twice must leave what a single pass leaves: one grid component and four wall objects,
// not two and eight.
TEST(MoveInHouseTest, GeneratingAgainReplacesTheGridAndTheWallObjects) {
    moveintest::HouseScene scene;
    scene.addRoom("Room", {0, 0}, {2, 1});
    scene.layOut();
    scene.layOut();
    EXPECT_EQ(scene.house->gameObject().getComponents<Jam::Grid>().size(), 1u);
    std::vector<MoveInWall*> walls;
    TransformUtils::findAll<MoveInWall>(&scene.house->transform(), walls, 5, false);
    // One run along each side of a 2 x 1 room.
    EXPECT_EQ(walls.size(), 4u);
}

}  // namespace
