// An independent check of a generated road-sorting layout, shared by the generator's tests and its
// benchmark. Returns an empty text for a sound layout, else what is wrong.
#pragma once

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/roadsort/levels/BoardLayoutDefinition.h"
#include "game/util/IntVec2.h"

namespace RoadSortTesting {

// What a layout is measured against: the settings the generator ran with, plus the ends and
// colours it recorded during the run. An empty optional means that end is not constrained.
struct NumberlinkExpectations {
    int width = 0;
    int height = 0;
    int numPairs = 0;
    std::vector<IntVec2> blockedCells;
    std::optional<IntVec2> requiredStart;
    std::optional<IntVec2> requiredEnd;
    bool startInCorner = false;
    bool endInCorner = false;
    // Each path's start and end before lengthening, and its colour (from 1), in path order; without
    // colours every path counts as a numbered pair and path 0 as colour 1.
    std::vector<std::pair<IntVec2, IntVec2>> placedEnds;
    // Either empty or exactly one entry per path; the checker rejects any other size.
    std::vector<int> placedColors;
};

// Stops at the first fault and returns its text. The size checks come first because the later
// loops index placedEnds and placedColors by path number.
inline std::string checkNumberlinkLayout(const RoadSort::BoardLayoutDefinition& layout,
                                         const NumberlinkExpectations& x) {
    using Cell = std::pair<int, int>;
    // Cells become pairs because std::set needs an ordering, which std::pair supplies.
    auto key = [](IntVec2 c) { return Cell{c.x, c.y}; };
    auto name = [](IntVec2 c) { return c.toString(); };
    auto manhattan = [](IntVec2 a, IntVec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); };
    auto inBounds = [&](IntVec2 c) { return c.x >= 0 && c.y >= 0 && c.x < x.width && c.y < x.height; };
    // Both coordinates must be at a limit: on a 6x6 board (0, 5) is a corner, while (0, 3) is only
    // on an edge.
    auto isCorner = [&](IntVec2 c) {
        return (c.x == 0 || c.x == x.width - 1) && (c.y == 0 || c.y == x.height - 1);
    };
    const std::set<Cell> blocked = [&] {
        std::set<Cell> s;
        for (IntVec2 c : x.blockedCells)
            s.insert(key(c));
        return s;
    }();

    if (layout.boardSize != IntVec2{x.width, x.height}) return "board size " + name(layout.boardSize);
    if (x.placedEnds.size() != layout.paths.size()) return "placed ends do not match the paths";
    if (!x.placedColors.empty() && x.placedColors.size() != layout.paths.size())
        return "placed colours do not match the paths";
    // Without recorded colours, path 0 counts as colour 1, path 1 as colour 2 and so on.
    auto colorOf = [&](size_t p) { return x.placedColors.empty() ? int(p) + 1 : x.placedColors[p]; };
    const bool firstIsColorOne = !layout.paths.empty() && colorOf(0) == 1;
    // Holds the cells of the paths already checked, and after the loop those of all paths, which
    // the pedestrian checks rely on.
    std::set<Cell> used;
    for (size_t p = 0; p < layout.paths.size(); ++p) {
        const std::vector<IntVec2>& cells = layout.paths[p].cells;
        const std::string where = "path " + std::to_string(p) + ": ";
        if (cells.size() < 2) return where + "fewer than two cells";
        // Kept apart from the shared set so that a path crossing itself is reported differently
        // from two paths sharing a cell. It joins the shared set only once the whole path has
        // passed.
        std::set<Cell> own;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!inBounds(cells[i])) return where + "off the board at " + name(cells[i]);
            if (blocked.count(key(cells[i]))) return where + "crosses blocked " + name(cells[i]);
            if (!own.insert(key(cells[i])).second) return where + "repeats " + name(cells[i]);
            if (used.count(key(cells[i]))) return where + "shares " + name(cells[i]);
            if (i > 0 && manhattan(cells[i - 1], cells[i]) != 1) return where + "jumps to " + name(cells[i]);
        }
        used.insert(own.begin(), own.end());
        const auto [start, end] = x.placedEnds[p];
        // Lengthening may move a path's ends outwards, so the placed ends need only lie somewhere
        // on the path, not at its front and back.
        if (!own.count(key(start)) || !own.count(key(end))) return where + "lost its placed ends";
        // Colour 1 with a required end is exempt from the spacing rule, since such ends may be
        // adjacent. Colours above numPairs are exempt too. For the rest, ends at (1, 1) and (2, 2)
        // are only 2 apart and fail.
        const bool required = colorOf(p) == 1 && (x.requiredStart || x.requiredEnd);
        if (!required && colorOf(p) <= x.numPairs && manhattan(start, end) < 3)
            return where + "ends closer than 3 before lengthening";
    }
    // Colour 1 may find no route (then it has no path); when it has one, it keeps its constraints.
    if (firstIsColorOne && (x.requiredStart || x.requiredEnd)) {
        // Reading front and back is fine here because the loop above has rejected paths with fewer
        // than two cells.
        const std::vector<IntVec2>& first = layout.paths[0].cells;
        if (x.requiredStart && first.front() != *x.requiredStart)
            return "path 0 does not start at the required start";
        if (x.requiredEnd && first.back() != *x.requiredEnd) return "path 0 does not end at the required end";
    }
    // The corner rule looks at the placed start, not the path's first cell, because lengthening
    // can carry the path on from there.
    if (!layout.paths.empty() && x.startInCorner && !isCorner(x.placedEnds[0].first))
        return "start not in a corner";
    if (!layout.paths.empty() && x.endInCorner && !isCorner(x.placedEnds[0].second))
        return "end not in a corner";

    // Shared by all pedestrians, so it catches both two of them on one cell and one of them
    // listing a cell twice.
    std::set<Cell> waiting;
    for (size_t i = 0; i < layout.pedestrians.size(); ++i) {
        const RoadSort::BoardLayoutDefinition::Pedestrian& pedestrian = layout.pedestrians[i];
        const std::string where = "pedestrian " + std::to_string(i) + ": ";
        if (pedestrian.path.cells.empty()) return where + "no cell";
        for (IntVec2 c : pedestrian.path.cells) {
            if (!inBounds(c)) return where + "off the board";
            if (used.count(key(c))) return where + "stands on a road at " + name(c);
            if (blocked.count(key(c))) return where + "stands on blocked " + name(c);
            if (!waiting.insert(key(c)).second) return where + "shares " + name(c);
        }
        const int index = pedestrian.pickUpPathIndex;
        // The negative test comes before the cast to the unsigned size_t, and the range test
        // before the pick-up cell is asked for.
        if (index < 0 || size_t(index) >= layout.paths.size()) return where + "pick-up road missing";
        // The cell (-1, -1) is the answer that means no pick-up cell was found.
        if (layout.getPedestrianPickUpCell(pedestrian) == IntVec2{-1, -1})
            return where + "road does not pass by";
    }
    return {};
}

}  // namespace RoadSortTesting
