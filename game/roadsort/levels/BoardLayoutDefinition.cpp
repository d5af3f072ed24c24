#include "game/roadsort/levels/BoardLayoutDefinition.h"

#include <algorithm>
#include <cstdlib>

namespace RoadSort {

namespace {

bool contains(const std::vector<IntVec2>& cells, IntVec2 cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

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
    if (pedestrian.path.cells.empty() || index < 0 || size_t(index) >= paths.size()) return {-1, -1};
    const IntVec2 waiting = pedestrian.path.cells.back();
    for (IntVec2 cell : paths[size_t(index)].cells)
        if (std::abs(cell.x - waiting.x) + std::abs(cell.y - waiting.y) == 1) return cell;
    return {-1, -1};
}

}  // namespace RoadSort
