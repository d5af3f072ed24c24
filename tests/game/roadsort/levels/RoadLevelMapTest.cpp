/*
 * Builds small maps in memory and checks the play order of their segments, the cells a board spans
 * and the path that validation reports for an unsound field. The map helper gives a sound map as
 * long as the grid is within the limits, so a test can spoil one field and expect that field's
 * path back. The error collector lets the order tests tell a quiet success from a logged failure.
 */
#include "game/roadsort/levels/RoadLevelMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"

namespace {

using RoadSort::RoadLevelMap;

// Keeps the error lines logged while it lives.
struct ErrorLines {
    ErrorLines()
        : id(engine::Log::addSink([this](const engine::LogLine& line) {
              if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
          })) {}
    ~ErrorLines() { engine::Log::removeSink(id); }
    // Declared before id, so the vector already exists when the sink that writes to it is
    // registered.
    std::vector<std::string> lines;
    int id;
};

// Each segment is 8 by 8 with a 6 by 6 board set in by one cell on every side: segment (1, 0)
// starts at (8, 0) and its board covers (9, 1) to (14, 6).
RoadLevelMap mapOf(IntVec2 segmentGrid) {
    RoadLevelMap map;
    map.segmentGrid = segmentGrid;
    map.segmentSize = {8, 8};
    map.gridSize = {segmentGrid.x * 8, segmentGrid.y * 8};
    // Segments are stored column by column with y rising, so a 2 by 2 map holds (1, 0) before (1,
    // 1), while play order wants the reverse.
    for (int x = 0; x < segmentGrid.x; ++x)
        for (int y = 0; y < segmentGrid.y; ++y) {
            RoadLevelMap::SegmentOnMap s;
            s.coord = {x, y};
            s.positionOnGrid = {x * 8, y * 8};
            s.board.position = {x * 8 + 1, y * 8 + 1};
            s.board.size = {6, 6};
            map.segments.push_back(s);
        }
    return map;
}

TEST(RoadLevelMapTest, SegmentsInPlayOrder) {
    struct Case {
        IntVec2 grid;
        std::vector<IntVec2> order;
    };
    const std::vector<Case> cases{
        {{1, 3}, {{0, 0}, {0, 1}, {0, 2}}},
        {{2, 2}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {{2, 1}, {{0, 0}, {1, 0}}},
        {{1, 1}, {{0, 0}}},
        {{2, 3}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        ErrorLines errors;
        const auto order = mapOf(c.grid).getSegmentsInOrder();
        ASSERT_TRUE(order.has_value()) << c.grid.toString();
        std::vector<IntVec2> coords;
        for (const auto& s : *order)
            coords.push_back(s.coord);
        EXPECT_EQ(coords, c.order) << c.grid.toString();
        EXPECT_TRUE(errors.lines.empty());
    }
}

TEST(RoadLevelMapTest, ThreeWideMapHasNoOrder) {
    ErrorLines errors;
    EXPECT_FALSE(mapOf({3, 1}).getSegmentsInOrder().has_value());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "Couldn't return segments in order!! ");
}

TEST(RoadLevelMapTest, BoardRanges) {
    RoadLevelMap::BoardOnMap board;
    board.position = {4, 2};
    board.size = {5, 5};
    // Both ends are inclusive: 4 + 5 - 1 = 8.
    EXPECT_EQ(board.getHorizontalRange().minValue, 4);
    EXPECT_EQ(board.getHorizontalRange().maxValue, 8);
    EXPECT_EQ(board.getVerticalRange().minValue, 2);
    EXPECT_EQ(board.getVerticalRange().maxValue, 6);
}

TEST(RoadLevelMapTest, ValidationNamesTheFirstUnsoundField) {
    // The result converts to false when the map is sound.
    EXPECT_FALSE(mapOf({2, 3}).validate());
    EXPECT_FALSE(mapOf({2, RoadLevelMap::kMaxSegmentRows}).validate());
    EXPECT_TRUE(mapOf({2, RoadLevelMap::kMaxSegmentRows}).getSegmentsInOrder().has_value())
        << "the tallest map allowed can be walked";
    EXPECT_EQ(mapOf({3, 1}).validate().path, "/segmentGrid/x");
    EXPECT_EQ(mapOf({1, RoadLevelMap::kMaxSegmentRows + 1}).validate().path, "/segmentGrid/y");
    RoadLevelMap outside = mapOf({1, 2});
    // A board 9 wide cannot fit a segment 8 wide; y stays sound, so the path must end in x.
    outside.segments[1].board.size = {9, 6};
    EXPECT_EQ(outside.validate().path, "/segments/1/board/size/x");
    RoadLevelMap missing = mapOf({2, 2});
    missing.segments.pop_back();
    EXPECT_EQ(missing.validate().path, "/segments");
}

}  // namespace
