// An independent check of a built road-sorting city: every board inside its segment, one level generator
// per board, consecutive boards linked through their first roads (the road ends one cell before the next
// board's road, and its last drawable part ends on that cell), connection cells of different borders at
// least 4 apart, lengthened road ends that reach their segment's border or grew by the padding limit, and
// solution paths that share no cell. Shared by the map generator's tests and its benchmark. Returns an
// empty text for a sound city, else what is wrong.
#pragma once

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/util/IntVec2.h"

namespace RoadSortTesting {

namespace cityCheck {

inline int manhattan(IntVec2 a, IntVec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

inline bool onSegmentBorder(IntVec2 c, const IntRect& s) {
    return c.x == s.x || c.x == s.right() || c.y == s.y || c.y == s.y + s.height - 1;
}

inline bool onBoardBorder(IntVec2 c, int w, int h) {
    return c.x == 0 || c.y == 0 || c.x == w - 1 || c.y == h - 1;
}

inline RoadSort::DrawablePathGroup* road(const RoadSort::RoadLevelGenerator::Meta& meta, size_t i) {
    return i < meta.pathGroups.size() ? dynamic_cast<RoadSort::DrawablePathGroup*>(meta.pathGroups[i].get())
                                      : nullptr;
}

// One end of a road: grown along a straight line out of the board, up to the segment border or by the limit
// (an end that may grow only one way has no limit).
inline std::string checkEnd(const std::vector<IntVec2>& original, const std::vector<IntVec2>& grown,
                            bool atStart, const RoadSort::RoadSortBoard& board, int maxPathPadding,
                            bool bothWays, const std::string& what) {
    const IntVec2 e = board.convertBoardCoordToGridCoord(atStart ? original.front() : original.back());
    const IntVec2 g = atStart ? grown.front() : grown.back();
    const int added = manhattan(e, g);
    const IntVec2 boardCell = atStart ? original.front() : original.back();
    if (!onBoardBorder(boardCell, board.boardWidth, board.boardHeight))
        return added == 0 ? "" : what + " grew from inside the board";
    if (onSegmentBorder(g, board.segmentOnGrid)) return "";
    if (bothWays && added == maxPathPadding) return "";
    return what + " stops at " + g.toString() + " after " + std::to_string(added) + " cells";
}

}  // namespace cityCheck

inline std::string checkBuiltCity(const RoadSort::RoadLevelMapGenerator& maps) {
    using namespace cityCheck;
    const auto& boards = maps.boards;
    if (boards.empty()) return "no boards";
    if (maps.generators.size() != boards.size()) return "not one level generator per board";
    std::vector<const RoadSort::RoadLevelGenerator::Meta*> metas;
    std::set<const RoadSort::RoadSortBoard*> seen;
    for (size_t i = 0; i < boards.size(); ++i) {
        const RoadSort::RoadSortBoard* board = boards[i].get();
        const RoadSort::RoadLevelGenerator* generator = maps.generators[i].get();
        if (!board || !generator) return "board or generator " + std::to_string(i) + " is gone";
        if (generator->board.get() != board || !seen.insert(board).second)
            return "generator " + std::to_string(i) + " is not its board's only generator";
        const auto* meta = dynamic_cast<const RoadSort::RoadLevelGenerator::Meta*>(board->levelMeta.get());
        if (!meta || meta != generator->levelMeta.get())
            return "board " + std::to_string(i) + " has no record";
        const IntRect& s = board->segmentOnGrid;
        const IntVec2 o = board->boardToGridOffset;
        if (o.x < s.x || o.y < s.y || o.x + board->boardWidth - 1 > s.right() ||
            o.y + board->boardHeight - 1 > s.y + s.height - 1)
            return "board " + std::to_string(i) + " leaves its segment";
        metas.push_back(meta);
    }

    std::set<std::pair<int, int>> used;
    for (size_t b = 0; b < metas.size(); ++b) {
        const auto& meta = *metas[b];
        const RoadSort::RoadSortBoard& board = *boards[b].get();
        if (meta.solutionPaths.size() != meta.layout.paths.size())
            return "board " + std::to_string(b) + " lost a road";
        for (size_t r = 0; r < meta.solutionPaths.size(); ++r) {
            const std::string what = "board " + std::to_string(b) + " road " + std::to_string(r);
            const auto& grown = meta.solutionPaths[r];
            for (size_t k = 0; k < grown.size(); ++k) {
                if (!used.insert({grown[k].x, grown[k].y}).second)
                    return what + " shares " + grown[k].toString();
                if (k > 0 && manhattan(grown[k - 1], grown[k]) != 1) return what + " has a gap";
            }
            const auto& original = meta.layout.paths[r].cells;
            const auto& flags = meta.modifiedLayout.paths[r];
            const bool bothStart = flags.canExpandStartHorizontally && flags.canExpandStartVertically;
            const bool bothEnd = flags.canExpandEndHorizontally && flags.canExpandEndVertically;
            std::string fault =
                checkEnd(original, grown, true, board, maps.maxPathPadding, bothStart, what + " start");
            if (fault.empty())
                fault = checkEnd(original, grown, false, board, maps.maxPathPadding, bothEnd, what + " end");
            if (!fault.empty()) return fault;
        }
    }

    std::vector<std::pair<IntVec2, IntVec2>> connections;
    for (size_t b = 0; b + 1 < metas.size(); ++b) {
        const auto& here = *metas[b];
        const auto& there = *metas[b + 1];
        const std::string what = "border " + std::to_string(b);
        if (here.solutionPaths.empty() || there.solutionPaths.empty())
            return what + ": a board without roads";
        const IntVec2 end = here.solutionPaths[0].back();
        const IntVec2 next = there.solutionPaths[0].front();
        if (manhattan(end, next) != 1) return what + ": the first road does not end one cell before the next";
        const RoadSort::DrawablePathGroup* group = road(here, 0);
        if (!group || group->drawablePaths.empty() || !group->drawablePaths.back() ||
            group->drawablePaths.back()->cells().empty() ||
            group->drawablePaths.back()->cells().back() != next)
            return what + ": the last drawable part does not end on the next board's road";
        connections.push_back(
            {boards[b]->convertBoardCoordToGridCoord(here.layout.paths[0].cells.back()),
             boards[b + 1]->convertBoardCoordToGridCoord(there.layout.paths[0].cells.front())});
    }
    for (size_t a = 0; a < connections.size(); ++a)
        for (size_t c = a + 1; c < connections.size(); ++c)
            for (IntVec2 p : {connections[a].first, connections[a].second})
                for (IntVec2 q : {connections[c].first, connections[c].second})
                    if (manhattan(p, q) < RoadSort::RoadLevelMapGenerator::kMinConnectionDistance)
                        return "connection cells " + p.toString() + " and " + q.toString() + " are too close";
    return "";
}

}  // namespace RoadSortTesting
