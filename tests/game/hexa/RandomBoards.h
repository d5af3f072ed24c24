// Seeded random hexagon boards and legal drops for the chain tests and benchmark: a hexagon of radius 2
// or 3 (19 or 37 cells) around (0, 0) with a few cells left out or locked, and pieces of one to three
// groups (no two neighbouring groups of one colour) of 1 to 4 cells in colours 1 to 5.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/random/random.h"
#include "game/hexa/ChainModel.h"
#include "tests/game/hexa/ChainChecker.h"

namespace hexatest {

struct RandomBoard {
    std::vector<Hexa::ChainCell> cells;
    int goal = 0;
};

inline RandomBoard randomBoard(engine::Random& random) {
    const int radius = random.next(2, 4);
    std::set<std::pair<int, int>> seen{{0, 0}};
    std::vector<std::pair<int, int>> ring{{0, 0}};
    for (int step = 0; step < radius; ++step) {
        std::vector<std::pair<int, int>> next;
        for (const auto& [row, col] : ring)
            for (const auto& p : Hexa::ChainBoard::neighbourPositions(row, col))
                if (seen.insert({p[0], p[1]}).second) next.push_back({p[0], p[1]});
        ring = next;
    }
    RandomBoard board;
    for (const auto& [row, col] : seen) {
        const int roll = random.next(20);
        if (roll == 0 && (row != 0 || col != 0)) continue;  // left out
        Hexa::ChainCell cell;
        cell.row = row;
        cell.col = col;
        cell.locked = roll == 1;
        board.cells.push_back(cell);
    }
    board.goal = 10 * random.next(3, 16);
    return board;
}

inline std::vector<Hexa::ColumnData> randomPiece(engine::Random& random) {
    std::vector<Hexa::ColumnData> groups;
    const int count = random.next(1, 4);
    while (int(groups.size()) < count) {
        const int colour = random.next(1, 6);
        if (!groups.empty() && groups.back().colorID == colour) continue;
        groups.push_back({colour, random.next(1, 5)});
    }
    return groups;
}

inline std::vector<int> coloursOf(const std::vector<Hexa::ColumnData>& groups) {
    std::vector<int> out;
    for (const Hexa::ColumnData& g : groups)
        out.insert(out.end(), size_t(g.columnValue), g.colorID);
    return out;
}

inline ChainChecker checkerOf(const RandomBoard& board) {
    std::vector<ChainChecker::Cell> cells;
    for (const Hexa::ChainCell& c : board.cells)
        cells.push_back({c.row, c.col, c.locked, coloursOf(c.groups)});
    return ChainChecker(std::move(cells), board.goal);
}

inline std::vector<CheckerStep> asCheckerSteps(const std::vector<Hexa::ChainStep>& steps) {
    std::vector<CheckerStep> out;
    for (const Hexa::ChainStep& s : steps)
        out.push_back({s.kind == Hexa::ChainStep::Kind::Clear, s.destination, s.source, s.count});
    return out;
}

// A random empty open cell, or -1.
inline int randomEmptyCell(engine::Random& random, const Hexa::ChainBoard& board) {
    std::vector<int> open;
    for (int k = 0; k < int(board.cells().size()); ++k)
        if (board.canDrop(k)) open.push_back(k);
    return open.empty() ? -1 : open[size_t(random.next(int(open.size())))];
}

}  // namespace hexatest
