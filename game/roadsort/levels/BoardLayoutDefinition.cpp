/*
 * Describes board layouts for loading, copies them, checks that they can be played and finds where
 * pedestrians are picked up. The check goes from the size to the roads and then to the
 * pedestrians, and stops at the first fault, because each stage relies on the one before. A single
 * line checker sees all lines, which is how a cell shared by a road and a pedestrian line is
 * found. The pick-up queries do not depend on that check having run.
 */
#include "game/roadsort/levels/BoardLayoutDefinition.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace RoadSort {

namespace {

bool contains(const std::vector<IntVec2>& cells, IntVec2 cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

std::string cellText(IntVec2 cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// Checks the lines of one layout in turn, remembering which line holds each board cell.
class LineChecker {
  public:
    // The size must already be known to be positive, since a negative side would turn into a huge
    // size_t here. An owner of -1 marks a free cell; other values are indices into taken_, which
    // holds the record path of each accepted cell.
    explicit LineChecker(IntVec2 size) : size_(size), owners_(size_t(size.x) * size_t(size.y), -1) {}

    // Accepted cells stay registered after the call, so the next line is checked against all lines
    // before it. An empty fault, which converts to false, means the line is sound.
    RecordFault check(const std::vector<IntVec2>& cells, const std::string& path) {
        if (cells.empty()) return {path, "expected at least one cell"};
        for (size_t i = 0; i < cells.size(); ++i) {
            const IntVec2 c = cells[i];
            const std::string at = path + "/" + std::to_string(i);
            // Compared one by one, so no sum can overflow whatever the record holds.
            if (c.x < 0 || c.y < 0 || c.x >= size_.x || c.y >= size_.y)
                return {at, "expected a cell on the " + std::to_string(size_.x) + " x " +
                                std::to_string(size_.y) + " board, got " + cellText(c)};
            if (i > 0) {
                const IntVec2 p = cells[i - 1];
                // Both cells have passed the bounds test by now, so the differences are small. A
                // step from (1, 1) to (2, 2) sums to 2 and is refused; a cell repeated directly
                // sums to 0 and is refused here too, before the ownership test.
                if (std::abs(c.x - p.x) + std::abs(c.y - p.y) != 1)
                    return {at, "expected a neighbour of " + cellText(p) + ", got " + cellText(c)};
            }
            // Cells are numbered row by row: on a board 5 wide, (2, 3) has index 3 * 5 + 2 = 17.
            int& owner = owners_[size_t(c.y) * size_t(size_.x) + size_t(c.x)];
            if (owner >= 0)
                return {at, "expected a free cell, " + cellText(c) + " is already " + taken_[size_t(owner)]};
            // The index is taken before the push, so it points at the entry added next.
            owner = int(taken_.size());
            taken_.push_back(at);
        }
        return {};
    }

  private:
    IntVec2 size_;
    std::vector<int> owners_;
    std::vector<std::string> taken_;
};

}  // namespace

void BoardLayoutDefinition::Path::describe(engine::StructBuilder<Path>& b) {
    b.field("cells", &Path::cells)
        .field("canExpandStartVertically", &Path::canExpandStartVertically)
        .field("canExpandStartHorizontally", &Path::canExpandStartHorizontally)
        .field("canExpandEndVertically", &Path::canExpandEndVertically)
        .field("canExpandEndHorizontally", &Path::canExpandEndHorizontally);
}

void BoardLayoutDefinition::Pedestrian::describe(engine::StructBuilder<Pedestrian>& b) {
    b.field("path", &Pedestrian::path).field("pickUpPathIndex", &Pedestrian::pickUpPathIndex);
}

void BoardLayoutDefinition::describe(engine::StructBuilder<BoardLayoutDefinition>& b) {
    b.field("boardSize", &BoardLayoutDefinition::boardSize)
        .field("paths", &BoardLayoutDefinition::paths)
        .field("pedestrians", &BoardLayoutDefinition::pedestrians)
        .field("hard", &BoardLayoutDefinition::hard);
}

BoardLayoutDefinition BoardLayoutDefinition::clone() const {
    BoardLayoutDefinition copy;
    copy.boardSize = boardSize;
    for (const Path& p : paths)
        copy.paths.push_back(p.clone());
    for (const Pedestrian& p : pedestrians)
        copy.pedestrians.push_back(p.clone());
    return copy;
}

RecordFault BoardLayoutDefinition::findFault() const {
    const std::string sides = "expected 1 to " + std::to_string(kMaxBoardSide) + " cells, got ";
    // The size comes first because the line checker allocates one entry per cell; the limit keeps
    // that to 256 at most.
    if (boardSize.x < 1 || boardSize.x > kMaxBoardSide)
        return {"/boardSize/x", sides + std::to_string(boardSize.x)};
    if (boardSize.y < 1 || boardSize.y > kMaxBoardSide)
        return {"/boardSize/y", sides + std::to_string(boardSize.y)};
    LineChecker lines(boardSize);
    for (size_t i = 0; i < paths.size(); ++i)
        if (RecordFault fault = lines.check(paths[i].cells, "/paths/" + std::to_string(i) + "/cells"))
            return fault;
    for (size_t i = 0; i < pedestrians.size(); ++i) {
        const std::string at = "/pedestrians/" + std::to_string(i);
        if (RecordFault fault = lines.check(pedestrians[i].path.cells, at + "/path/cells")) return fault;
        const int road = pedestrians[i].pickUpPathIndex;
        // The sign is tested before the cast, which would turn -1 into a large index. The message
        // subtracts 1 from the road count only when there are roads, as an unsigned 0 would wrap
        // around.
        if (road < 0 || size_t(road) >= paths.size())
            return {at + "/pickUpPathIndex",
                    paths.empty() ? "expected a road index, but the layout has no roads"
                                  : "expected a road index 0 to " + std::to_string(paths.size() - 1) +
                                        ", got " + std::to_string(road)};
    }
    return {};
}

// The result follows the line's order, with left, right, below and above for each cell. For the
// line (0, 0), (1, 0), (1, 1) the cell (0, 1) borders both the first and the last cell but is
// added once.
std::vector<IntVec2> BoardLayoutDefinition::getPedestrianPickUpCells(const Pedestrian& pedestrian) {
    static constexpr IntVec2 kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const std::vector<IntVec2>& line = pedestrian.path.cells;
    std::vector<IntVec2> result;
    for (IntVec2 cell : line)
        for (IntVec2 step : kSteps) {
            const IntVec2 n{cell.x + step.x, cell.y + step.y};
            if (!contains(line, n) && !contains(result, n)) result.push_back(n);
        }
    return result;
}

IntVec2 BoardLayoutDefinition::getPedestrianPickUpCell(const Pedestrian& pedestrian) const {
    const int index = pedestrian.pickUpPathIndex;
    // An empty line or a bad road index gives (-1, -1), which can't be a board cell, so callers
    // can test for it.
    if (pedestrian.path.cells.empty() || index < 0 || size_t(index) >= paths.size()) return {-1, -1};
    const IntVec2 waiting = pedestrian.path.cells.back();
    // The road is searched from its start. With pedestrians waiting at (2, 2) and a road (1, 1),
    // (1, 2), (1, 3), the first cell is 2 steps away and (1, 2) is returned.
    for (IntVec2 cell : paths[size_t(index)].cells)
        if (std::abs(cell.x - waiting.x) + std::abs(cell.y - waiting.y) == 1) return cell;
    return {-1, -1};
}

}  // namespace RoadSort
