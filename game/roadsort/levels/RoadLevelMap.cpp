/*
 * Describes a level map made of several boards, checks it and walks it. validate() reports the
 * first broken rule as a path and a reason, and its grid limits admit no map that the bounded walk
 * in getSegmentsInOrder() cannot cover, so the two must change together. Segments sit in a list of
 * no set order; segmentAt() finds them by coordinate, and the walk uses it to copy them out in
 * play order. The connection helpers turn level-grid cells into board cells, and MapMeta looks
 * things up in a built map.
 */
#include "game/roadsort/levels/RoadLevelMap.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "game/roadsort/levels/RoadLevelAssets.h"

namespace RoadSort {

namespace {

// Enough steps for a two-column walk of any realistic height.
constexpr int kMaxOrderSteps = 102;

}  // namespace

IntRect RoadLevelMap::BoardOnMap::getRectOnBoard() const {
    return {position.x, position.y, size.x, size.y};
}

void RoadLevelMap::BoardOnMap::describe(engine::StructBuilder<BoardOnMap>& b) {
    b.field("position", &BoardOnMap::position)
        .field("size", &BoardOnMap::size)
        .field("layout", &BoardOnMap::layout);
}

void RoadLevelMap::SegmentOnMap::describe(engine::StructBuilder<SegmentOnMap>& b) {
    b.field("coord", &SegmentOnMap::coord)
        .field("positionOnGrid", &SegmentOnMap::positionOnGrid)
        .field("board", &SegmentOnMap::board);
}

IntVec2 RoadLevelMap::ConnectionBetweenBoardsOnSegments::getFromCellRelativeToBoard() const {
    // Subtracts the board's lower-left cell: with the board at (12, 3), grid cell (15, 8) becomes
    // (3, 5). Nothing is clamped, so a cell off the board gives a negative or too large result.
    return {fromCellOnGrid.x - fromSegment.board.position.x, fromCellOnGrid.y - fromSegment.board.position.y};
}

IntVec2 RoadLevelMap::ConnectionBetweenBoardsOnSegments::getToCellRelativeToBoard() const {
    return {toCellOnGrid.x - toSegment.board.position.x, toCellOnGrid.y - toSegment.board.position.y};
}

int RoadLevelMap::MapMeta::stepIndexOf(const BoardGenerationRecord* meta) const {
    // Compares addresses, not contents. A null meta matches nothing, so an empty levelMeta slot is
    // not reported as a find.
    for (size_t i = 0; i < levelMeta.size(); ++i)
        if (meta && levelMeta[i].get() == meta) return int(i);
    return -1;
}

EmojiType RoadLevelMap::MapMeta::specialPedestrianPickedUpEmoji() const {
    const RoadCityDefinition* definition = city.get();
    return definition ? definition->specialPedestrianPickedUpEmoji : EmojiType::Unknown;
}

void RoadLevelMap::describe(engine::StructBuilder<RoadLevelMap>& b) {
    // validate() spells these same names in its fault paths, so a renamed field has to be renamed
    // there too.
    b.field("gridSize", &RoadLevelMap::gridSize)
        .field("segmentGrid", &RoadLevelMap::segmentGrid)
        .field("segmentSize", &RoadLevelMap::segmentSize)
        .field("segments", &RoadLevelMap::segments);
}

// Linear search in which the first match wins; validate() refuses duplicate coordinates, so on a
// checked map the match is unique. The pointer leads into segments and dangles once that vector is
// resized.
const RoadLevelMap::SegmentOnMap* RoadLevelMap::segmentAt(IntVec2 coord) const {
    for (const SegmentOnMap& s : segments)
        if (s.coord == coord) return &s;
    return nullptr;
}

// Walks up, right, down, left, turning clockwise whenever a step leaves the grid. On a 2 by 2 grid
// it visits (0, 0), (0, 1), leaves through (0, 2) and (1, 2), then comes down through (1, 1) to
// (1, 0). With three columns it would circle the first two until the steps run out. The result
// holds copies, so changes to them do not reach segments.
std::optional<std::vector<RoadLevelMap::SegmentOnMap>> RoadLevelMap::getSegmentsInOrder() const {
    static constexpr IntVec2 kHeadings[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // Negative sizes count as zero. The total is then 0, and the walk returns at once with segment
    // (0, 0) if there is one.
    const size_t total = size_t(std::max(0, segmentGrid.x)) * size_t(std::max(0, segmentGrid.y));
    std::vector<SegmentOnMap> order;
    std::vector<IntVec2> visited;
    if (const SegmentOnMap* first = segmentAt({0, 0})) order.push_back(*first);
    visited.push_back({0, 0});
    IntVec2 position{0, 0};
    int heading = 0;
    for (int step = 0; step < kMaxOrderSteps; ++step) {
        // visited counts coordinates rather than segments found, so a coordinate without a segment
        // leaves the order shorter but does not fail the walk.
        if (visited.size() >= total) return order;
        const IntVec2 next{position.x + kHeadings[heading].x, position.y + kHeadings[heading].y};
        const bool inside = next.x >= 0 && next.y >= 0 && next.x < segmentGrid.x && next.y < segmentGrid.y;
        if (!inside) {
            heading = (heading + 1) % 4;
        } else if (std::find(visited.begin(), visited.end(), next) == visited.end()) {
            visited.push_back(next);
            if (const SegmentOnMap* s = segmentAt(next)) order.push_back(*s);
        }
        // The position moves even when it lands outside the grid. This carries the walk over the
        // top of column 0 to column 1; staying inside would send it right from the top cell
        // instead.
        position = next;
    }
    // Catches a walk completed by the very last step, which the test at the top of the loop no
    // longer sees.
    if (visited.size() >= total) return order;
    engine::Log::error("Couldn't return segments in order!! ");
    return std::nullopt;
}

RecordFault RoadLevelMap::validate() const {
    // Every number is compared against its bounds before it takes part in a sum or a product.
    auto outside = [](int value, int low, int high) { return value < low || value > high; };
    auto range = [](int low, int high, int value) {
        return "expected " + std::to_string(low) + " to " + std::to_string(high) + ", got " +
               std::to_string(value);
    };
    if (outside(segmentGrid.x, 1, kMaxSegmentColumns))
        return {"/segmentGrid/x",
                range(1, kMaxSegmentColumns, segmentGrid.x) + " (wider maps cannot be walked in play order)"};
    if (outside(segmentGrid.y, 1, kMaxSegmentRows))
        return {"/segmentGrid/y", range(1, kMaxSegmentRows, segmentGrid.y)};
    if (outside(segmentSize.x, 1, kMaxSegmentSide))
        return {"/segmentSize/x", range(1, kMaxSegmentSide, segmentSize.x)};
    if (outside(segmentSize.y, 1, kMaxSegmentSide))
        return {"/segmentSize/y", range(1, kMaxSegmentSide, segmentSize.y)};
    // Both factors are within their limits by now, so these products stay small; the checks above
    // must remain ahead of this line.
    const IntVec2 grid{segmentGrid.x * segmentSize.x, segmentGrid.y * segmentSize.y};
    if (gridSize.x != grid.x)
        return {"/gridSize/x", "expected segmentGrid.x * segmentSize.x = " + std::to_string(grid.x) +
                                   ", got " + std::to_string(gridSize.x)};
    if (gridSize.y != grid.y)
        return {"/gridSize/y", "expected segmentGrid.y * segmentSize.y = " + std::to_string(grid.y) +
                                   ", got " + std::to_string(gridSize.y)};

    const size_t count = size_t(segmentGrid.x) * size_t(segmentGrid.y);
    // Index of the segment that claimed each coordinate, row by row, -1 while free. With 2
    // columns, coordinate (1, 3) is slot 3 * 2 + 1 = 7.
    std::vector<int> holder(count, -1);
    const int maxBoard = BoardLayoutDefinition::kMaxBoardSide;
    for (size_t i = 0; i < segments.size(); ++i) {
        const SegmentOnMap& s = segments[i];
        const std::string at = "/segments/" + std::to_string(i);
        if (outside(s.coord.x, 0, segmentGrid.x - 1))
            return {at + "/coord/x", range(0, segmentGrid.x - 1, s.coord.x)};
        if (outside(s.coord.y, 0, segmentGrid.y - 1))
            return {at + "/coord/y", range(0, segmentGrid.y - 1, s.coord.y)};
        // The slot is in range only because both coordinates were checked just above. It is a
        // reference, so storing i below claims the coordinate.
        int& first = holder[size_t(s.coord.y) * size_t(segmentGrid.x) + size_t(s.coord.x)];
        if (first >= 0)
            return {at + "/coord", "expected a segment coordinate of its own, (" + std::to_string(s.coord.x) +
                                       ", " + std::to_string(s.coord.y) + ") is already /segments/" +
                                       std::to_string(first)};
        first = int(i);
        const IntVec2 origin{s.coord.x * segmentSize.x, s.coord.y * segmentSize.y};
        if (s.positionOnGrid.x != origin.x)
            return {at + "/positionOnGrid/x",
                    "expected coord.x * segmentSize.x = " + std::to_string(origin.x) + ", got " +
                        std::to_string(s.positionOnGrid.x)};
        if (s.positionOnGrid.y != origin.y)
            return {at + "/positionOnGrid/y",
                    "expected coord.y * segmentSize.y = " + std::to_string(origin.y) + ", got " +
                        std::to_string(s.positionOnGrid.y)};
        const BoardOnMap& board = s.board;
        // The tighter of two limits applies, since a segment may be up to twice as wide as the
        // largest board.
        if (outside(board.size.x, 1, std::min(maxBoard, segmentSize.x)))
            return {at + "/board/size/x", range(1, std::min(maxBoard, segmentSize.x), board.size.x)};
        if (outside(board.size.y, 1, std::min(maxBoard, segmentSize.y)))
            return {at + "/board/size/y", range(1, std::min(maxBoard, segmentSize.y), board.size.y)};
        // The board's lower-left cell: inside the segment, with room for the board's size above and right.
        const IntVec2 last{origin.x + segmentSize.x - board.size.x, origin.y + segmentSize.y - board.size.y};
        // A segment starting at x = 10 and 10 cells wide, with a board 6 wide, allows positions 10
        // to 14. The size check above keeps last from falling below origin.
        if (outside(board.position.x, origin.x, last.x))
            return {at + "/board/position/x",
                    range(origin.x, last.x, board.position.x) + " (the board lies inside its segment)"};
        if (outside(board.position.y, origin.y, last.y))
            return {at + "/board/position/y",
                    range(origin.y, last.y, board.position.y) + " (the board lies inside its segment)"};
        const BoardLayoutDefinition& layout = board.layout;
        // An empty layout is drawn during the build, so it has no size or roads to check yet.
        if (layout.empty()) continue;
        if (layout.boardSize != board.size)
            return {at + "/board/layout/boardSize",
                    "expected the board's size (" + std::to_string(board.size.x) + ", " +
                        std::to_string(board.size.y) + "), got (" + std::to_string(layout.boardSize.x) +
                        ", " + std::to_string(layout.boardSize.y) + ")"};
        // The layout's own fault path is appended to the segment's, so the result still reads from
        // the top of the map.
        if (RecordFault fault = layout.findFault()) return {at + "/board/layout" + fault.path, fault.reason};
    }
    // Duplicates and coordinates off the grid have been refused already, so a mismatch here means
    // that segments are lacking.
    if (segments.size() != count)
        return {"/segments", "expected " + std::to_string(count) +
                                 " segments, one per segment coordinate, got " +
                                 std::to_string(segments.size())};
    return {};
}

}  // namespace RoadSort
