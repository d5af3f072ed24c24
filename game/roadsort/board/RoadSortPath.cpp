/*
 * Grows, cuts back, saves and restores the cell list of a drawn road. addCell breaks a jump into
 * single steps and passes each to addCellWithRetrace, which either appends the cell or shortens
 * the list to it; the listener is told once at the end, not per step. isPathValid only logs, so
 * its result changes nothing in the list.
 */
#include "game/roadsort/board/RoadSortPath.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log/log.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

namespace {

int manhattan(IntVec2 a, IntVec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

int sign(int v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

}  // namespace

void RoadSortPath::describe(engine::TypeBuilder<RoadSortPath>& t) {
    t.field("board", &RoadSortPath::board)
        .field("path", &RoadSortPath::path)
        .field("startPivot", &RoadSortPath::startPivot)
        .field("endPivot", &RoadSortPath::endPivot)
        .field("maxCellRetrace", &RoadSortPath::maxCellRetrace);
}

void RoadSortPath::start() {
    const BoardLevel* level = TransformUtils::findParent<BoardLevel>(&transform(), true);
    // Replaces whatever retrace limit was set on the component before.
    if (level && level->isBonusLevel()) maxCellRetrace = kBonusLevelCellRetrace;
}

void RoadSortPath::addCell(IntVec2 touchedCell) {
    if (path.empty()) {
        path.push_back(touchedCell);
    } else if (path.back() != touchedCell) {
        isPathValid();
        for (int step = 0; step < kMaxFillSteps; ++step) {
            const IntVec2 d = touchedCell - path.back();
            if (std::abs(d.x) + std::abs(d.y) < 2) break;
            // From tip (2,2) to touched (4,3) this adds (3,2) and (4,2); the remaining distance is
            // then 1, the loop ends and (4,3) is added below.
            const IntVec2 next =
                d.x != 0 ? path.back() + IntVec2{sign(d.x), 0} : path.back() + IntVec2{0, sign(d.y)};
            if (!addCellWithRetrace(next) && path.back() != next)
                engine::Log::error("ASSERTION ERROR!", this);
        }
        addCellWithRetrace(touchedCell);
        if (path.back() != touchedCell) engine::Log::error("ASSERTION ERROR!", this);
    }
    // Runs even when the touched cell already was the tip, so listeners can hear the same cell
    // twice in a row.
    tellTip();
}

bool RoadSortPath::addCellWithRetrace(IntVec2 cell) {
    // With fewer than two cells there is nothing to cut back to. Equality with the tip is not
    // checked here; addCell has ruled it out.
    if (path.size() < 2) {
        path.push_back(cell);
        isPathValid();
        return true;
    }
    if (path.back() == cell) return false;
    if (maxCellRetrace >= 1) {
        const int last = int(path.size()) - 2;
        // The tip itself is left out. With six cells and a limit of 3, last is 4 and lowest is 2,
        // so indices 4, 3 and 2 are searched; the inner min keeps lowest from going below 0.
        const int lowest = last - std::min(maxCellRetrace - 1, last);
        for (int j = last; j >= lowest; --j) {
            if (path[size_t(j)] != cell) continue;
            path.resize(size_t(j) + 1);
            isPathValid();
            return false;
        }
    }
    path.push_back(cell);
    isPathValid();
    return true;
}

void RoadSortPath::saveState() {
    lastState = path;
    lastStartPivot = startPivot;
    lastEndPivot = endPivot;
}

void RoadSortPath::revertSavedState() {
    if (!lastState) return;
    path = *lastState;
    startPivot = lastStartPivot;
    endPivot = lastEndPivot;
    // A saved state serves one revert; a second call without a new saveState changes nothing.
    lastState.reset();
    tellTip();
}

IntVec2 RoadSortPath::getPathForwardNormalAtCell(IntVec2 cell) const {
    // Written as j + 1 < size because size() - 1 would wrap around on an empty path. For (1,1),
    // (1,2), (2,2) the cell (1,2) gives (1,0).
    for (size_t j = 0; j + 1 < path.size(); ++j)
        if (path[j] == cell) return path[j + 1] - path[j];
    return {0, 0};
}

bool RoadSortPath::isPathValid() const {
    for (size_t i = 0; i < path.size(); ++i) {
        // The first cell is compared with itself and passes. A diagonal neighbour is 2 away and
        // fails, while a repeated cell is 0 away and passes.
        if (manhattan(path[i], path[i == 0 ? 0 : i - 1]) > 1) {
            engine::Log::error("PATH INVALID", this);
            return false;
        }
    }
    return true;
}

void RoadSortPath::tellTip() {
    if (!path.empty()) listener.invoke(path.back());
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadSortPath)
