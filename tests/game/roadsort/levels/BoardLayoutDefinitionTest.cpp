/*
 * Checks which cells count as a pedestrian's pick-up cells, which road cell is chosen among them,
 * how far a cloned layout is separate from its source, and what a new city definition holds.
 * Layouts are built in memory, field by field. A waiting pedestrian is just a line of cells plus
 * the index of a road in the layout's path list.
 */
#include "game/roadsort/levels/BoardLayoutDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/roadsort/levels/RoadLevelAssets.h"

namespace {

using RoadSort::BoardLayoutDefinition;

// Takes the list by value, so the caller's order is left alone. Sorting both sides makes a
// comparison ignore order but not duplicates: a cell returned twice would still fail.
std::vector<IntVec2> sorted(std::vector<IntVec2> cells) {
    std::sort(cells.begin(), cells.end(),
              [](IntVec2 a, IntVec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return cells;
}

BoardLayoutDefinition::Pedestrian pedestrianAt(std::vector<IntVec2> cells, int road) {
    BoardLayoutDefinition::Pedestrian p;
    p.path.cells = std::move(cells);
    p.pickUpPathIndex = road;
    return p;
}

TEST(BoardLayoutDefinitionTest, PickUpCellsSurroundTheWaitingLine) {
    struct Case {
        std::vector<IntVec2> line;
        std::vector<IntVec2> expected;
    };
    // In the second case each of the two cells has four neighbours, eight in all; leaving out the
    // line's own two cells gives the six expected.
    const std::vector<Case> cases{
        {{{2, 2}}, {{1, 2}, {3, 2}, {2, 1}, {2, 3}}},
        {{{2, 2}, {2, 3}}, {{1, 2}, {3, 2}, {2, 1}, {1, 3}, {3, 3}, {2, 4}}},
        // Off-board neighbours count too.
        {{{0, 0}}, {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sorted(BoardLayoutDefinition::getPedestrianPickUpCells(pedestrianAt(c.line, 0))),
                  sorted(c.expected))
            << c.line.front().toString() << " x" << c.line.size();
}

TEST(BoardLayoutDefinitionTest, PickUpCellIsTheFirstRoadCellBesideTheWaitingCell) {
    BoardLayoutDefinition layout;
    layout.paths.push_back({});
    layout.paths[0].cells = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}};
    // Cell (2, 0) touches both (1, 0) and (2, 1), at positions 1 and 3 of the path. The earlier
    // one wins.
    EXPECT_EQ(layout.getPedestrianPickUpCell(pedestrianAt({{2, 0}}, 0)), (IntVec2{1, 0}));
    EXPECT_EQ(layout.getPedestrianPickUpCell(pedestrianAt({{5, 5}}, 0)), (IntVec2{-1, -1}));
    // A road index that does not exist answers none instead of reading past the list.
    EXPECT_EQ(layout.getPedestrianPickUpCell(pedestrianAt({{2, 0}}, 3)), (IntVec2{-1, -1}));
}

TEST(BoardLayoutDefinitionTest, ChangedCloneLeavesItsSourceAndDropsHard) {
    BoardLayoutDefinition layout;
    layout.boardSize = {5, 6};
    layout.hard = true;
    layout.paths.push_back({});
    layout.paths[0].cells = {{0, 0}, {1, 0}};
    layout.paths[0].canExpandEndVertically = false;
    layout.pedestrians.push_back(pedestrianAt({{3, 3}}, 0));

    BoardLayoutDefinition copy = layout.clone();
    EXPECT_EQ(copy.boardSize, layout.boardSize);
    EXPECT_FALSE(copy.hard);
    EXPECT_FALSE(copy.paths[0].canExpandEndVertically);
    // Grows the copy at three depths: a path's cells, the path list and a pedestrian's line.
    // Storage shared at any of them would show in the source's sizes below.
    copy.paths[0].cells.push_back({2, 0});
    copy.paths.push_back({});
    copy.pedestrians[0].path.cells.push_back({3, 4});

    EXPECT_EQ(layout.paths.size(), 1u);
    EXPECT_EQ(layout.paths[0].cells.size(), 2u);
    EXPECT_EQ(layout.pedestrians[0].path.cells.size(), 1u);
}

TEST(RoadCityDefinitionTest, DefaultsToTheVanAndNoSpecials) {
    RoadSort::RoadCityDefinition city;
    EXPECT_EQ(city.carBodyType, RoadSort::CarBodyType::Van);
    EXPECT_EQ(city.specialCarBodyType, RoadSort::CarBodyType::Unknown);
    EXPECT_EQ(city.specialPedestrianBodyType, RoadSort::PedestrianBodyType::Unknown);
    EXPECT_EQ(city.specialPedestrianEmoji, EmojiType::Unknown);
    EXPECT_EQ(city.specialPedestrianPickedUpEmoji, EmojiType::Unknown);
}

}  // namespace
