#include "game/roadsort/levels/RoadLevelMap.h"

#include <algorithm>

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
    return {fromCellOnGrid.x - fromSegment.board.position.x, fromCellOnGrid.y - fromSegment.board.position.y};
}

IntVec2 RoadLevelMap::ConnectionBetweenBoardsOnSegments::getToCellRelativeToBoard() const {
    return {toCellOnGrid.x - toSegment.board.position.x, toCellOnGrid.y - toSegment.board.position.y};
}

int RoadLevelMap::MapMeta::stepIndexOf(const BoardGenerationRecord* meta) const {
    for (size_t i = 0; i < levelMeta.size(); ++i)
        if (meta && levelMeta[i].get() == meta) return int(i);
    return -1;
}

EmojiType RoadLevelMap::MapMeta::specialPedestrianPickedUpEmoji() const {
    const RoadCityDefinition* definition = city.get();
    return definition ? definition->specialPedestrianPickedUpEmoji : EmojiType::Unknown;
}

void RoadLevelMap::describe(engine::StructBuilder<RoadLevelMap>& b) {
    b.field("gridSize", &RoadLevelMap::gridSize)
        .field("segmentGrid", &RoadLevelMap::segmentGrid)
        .field("segmentSize", &RoadLevelMap::segmentSize)
        .field("segments", &RoadLevelMap::segments);
}

const RoadLevelMap::SegmentOnMap* RoadLevelMap::segmentAt(IntVec2 coord) const {
    for (const SegmentOnMap& s : segments)
        if (s.coord == coord) return &s;
    return nullptr;
}

std::optional<std::vector<RoadLevelMap::SegmentOnMap>> RoadLevelMap::getSegmentsInOrder() const {
    static constexpr IntVec2 kHeadings[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const size_t total = size_t(std::max(0, segmentGrid.x)) * size_t(std::max(0, segmentGrid.y));
    std::vector<SegmentOnMap> order;
    std::vector<IntVec2> visited;
    if (const SegmentOnMap* first = segmentAt({0, 0})) order.push_back(*first);
    visited.push_back({0, 0});
    IntVec2 position{0, 0};
    int heading = 0;
    for (int step = 0; step < kMaxOrderSteps; ++step) {
        if (visited.size() >= total) return order;
        const IntVec2 next{position.x + kHeadings[heading].x, position.y + kHeadings[heading].y};
        const bool inside = next.x >= 0 && next.y >= 0 && next.x < segmentGrid.x && next.y < segmentGrid.y;
        if (!inside) {
            heading = (heading + 1) % 4;
        } else if (std::find(visited.begin(), visited.end(), next) == visited.end()) {
            visited.push_back(next);
            if (const SegmentOnMap* s = segmentAt(next)) order.push_back(*s);
        }
        position = next;
    }
    if (visited.size() >= total) return order;
    engine::Log::error("Couldn't return segments in order!! ");
    return std::nullopt;
}

std::string RoadLevelMap::validate() const {
    if (segmentGrid.x < 1 || segmentGrid.y < 1) return "segmentGrid";
    if (segmentGrid.x > kMaxSegmentColumns) return "segmentGrid";
    if (segmentSize.x < 1 || segmentSize.y < 1) return "segmentSize";
    for (const SegmentOnMap& s : segments) {
        if (s.coord.x < 0 || s.coord.y < 0 || s.coord.x >= segmentGrid.x || s.coord.y >= segmentGrid.y)
            return "segments";
        const BoardOnMap& board = s.board;
        if (board.size.x < 1 || board.size.y < 1 || board.position.x < s.positionOnGrid.x ||
            board.position.y < s.positionOnGrid.y ||
            board.position.x + board.size.x > s.positionOnGrid.x + segmentSize.x ||
            board.position.y + board.size.y > s.positionOnGrid.y + segmentSize.y)
            return "segments";
    }
    return {};
}

}  // namespace RoadSort
