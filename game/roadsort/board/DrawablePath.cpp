/*
 * Turns finger input into changes of one part's cell list and keeps the grid's occupants in step
 * with it. A touch-down goes through handleTouchToggled to beginStroke, moves go through
 * handleTouchMoved, and both end in handleTouchVector, which saves the path, tries the cell,
 * validates the whole part and then either reverts or re-registers. The validation can push other
 * parts back through that same function, so calls nest between parts. addCell and setPath skip
 * these rules. initialize must run first, since it creates the path component the other steps
 * need.
 */
#include "game/roadsort/board/DrawablePath.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/RoadSortBoardTouchController.h"

namespace RoadSort {

namespace {

int manhattan(IntVec2 a, IntVec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

bool flagOn(FeatureFlag FeatureFlags::*flag) {
    const FeatureFlags* flags = FeatureFlags::Instance();
    return flags && (flags->*flag).enabled();
}

const std::vector<IntVec2> kNoCells;

}  // namespace

void DrawablePath::describe(engine::TypeBuilder<DrawablePath>& t) {
    t.field("gridPathWaypoints", &DrawablePath::gridPathWaypoints)
        .field("path", &DrawablePath::path)
        .field("registerTouch", &DrawablePath::registerTouch)
        .field("firmlyLocked", &DrawablePath::firmlyLocked);
}

// Both are asked for on every cell a part tests: each handle is resolved once.
Jam::Grid* DrawablePath::grid() const {
    const RoadSortBoard* b = board.get();
    return b ? b->grid.get() : nullptr;
}

const std::vector<IntVec2>& DrawablePath::cells() const {
    const RoadSortPath* p = path.get();
    return p ? p->path : kNoCells;
}

IntVec2 DrawablePath::tip() const {
    const auto& c = cells();
    return c.empty() ? startCell : c.back();
}

IntVec2 DrawablePath::firstCell() const {
    const auto& c = cells();
    return c.empty() ? startCell : c.front();
}

bool DrawablePath::contains(IntVec2 cell) const {
    const auto& c = cells();
    return std::find(c.begin(), c.end(), cell) != c.end();
}

bool DrawablePath::isInnerCell(IntVec2 cell) const {
    const auto& c = cells();
    // With fewer than three cells nothing lies between the ends, and for an empty list begin() + 1
    // would be out of range. Of {A, B, C} only B is inner.
    if (c.size() < 3) return false;
    return std::find(c.begin() + 1, c.end() - 1, cell) != c.end() - 1;
}

IntVec2 DrawablePath::gridPosition() const {
    if (gridPathWaypoints && !gridPathWaypoints->waypoints.empty())
        return gridPathWaypoints->waypoints.back();
    return startCell;
}

void DrawablePath::initialize() {
    if (didInitializePath) return;
    didInitializePath = true;
    RoadPoint::initialize();
    if (!gridPathWaypoints) gridPathWaypoints = gameObject().getComponent<GridPathWaypoints>();
    if (registerTouch && board && board->touchController) board->touchController->registerTouchable(this);
    path = gameObject().addComponent<RoadSortPath>();
    path->board = board;
    if (gridPathWaypoints) {
        for (IntVec2 waypoint : gridPathWaypoints->waypoints)
            path->addCell(waypoint);
        if (!gridPathWaypoints->waypoints.empty()) startCell = gridPathWaypoints->waypoints.front();
    }
    reRegisterCells();
}

void DrawablePath::onDestroy() {
    unregisterCells();
    if (registerTouch && board && board->touchController) board->touchController->unregisterTouchable(this);
}

void DrawablePath::unregisterCells() {
    // Goes by registeredCells, not cells(): the path may have changed since the last registration,
    // and the grid must lose exactly the entries it was given.
    Jam::Grid* g = grid();
    if (g)
        for (IntVec2 c : registeredCells)
            g->unregisterCellComponent(c.x, c.y, this);
    registeredCells.clear();
}

void DrawablePath::reRegisterCells() {
    Jam::Grid* g = grid();
    if (!g) {
        registeredCells.clear();
        return;
    }
    // The part ends as the last occupant of each of its cells, as if it had left them all and come back in
    // order; only the cells it leaves or enters, or where another occupant came after it, change. A path
    // mostly changes at its tip, so the cells past the common start are the only ones searched.
    const std::vector<IntVec2>& now = cells();
    // Length of the common start. From {A, B, C, D} to {A, B, E} it is 2: C and D are looked up
    // only in {E}, both are unregistered, then A, B and E are registered anew in order.
    const size_t kept =
        size_t(std::mismatch(registeredCells.begin(), registeredCells.end(), now.begin(), now.end()).first -
               registeredCells.begin());
    for (size_t i = kept; i < registeredCells.size(); ++i) {
        const IntVec2 c = registeredCells[i];
        if (std::find(now.begin() + std::ptrdiff_t(kept), now.end(), c) == now.end())
            g->unregisterCellComponent(c.x, c.y, this);
    }
    for (IntVec2 c : now)
        g->reRegisterCellComponent(c.x, c.y, this);
    registeredCells = now;
}

float DrawablePath::getDistanceToClosestCell(engine::Vector3 position) {
    // 1000 is also the base when there is no grid or no cell. At an equal distance of 0.5 a part
    // of 3 cells scores 0.53 and one of 5 cells 0.55.
    float best = 1000.0f;
    if (const Jam::Grid* g = grid())
        for (IntVec2 c : cells())
            best = std::min(best, (position - g->getWorldCellPosition(c, true, true)).magnitude());
    return best + 0.01f * float(cells().size());
}

bool DrawablePath::isLocked() const {
    return flagOn(&FeatureFlags::lockRoads) && group && group->areAllConnected();
}

bool DrawablePath::getDidTouchWhileFirmlyLocked() {
    const bool touched = didTouchWhileFirmlyLocked;
    didTouchWhileFirmlyLocked = false;
    return touched;
}

bool DrawablePath::handleTouchToggled(engine::Vector3 position, bool touchdown) {
    touchDown = touchdown;
    Jam::Grid* g = grid();
    if (!g || !path) return false;
    const IntVec2 cell = g->getCellCoord(position);
    originalTouchedCell = cell;
    originalTouchedPosition = position;
    const bool near = manhattan(cell, tip()) <= 1 || contains(cell);
    if (firmlyLocked) {
        if (near) {
            didTouchWhileFirmlyLocked = true;
            // Forced, because a firmly locked road does not change and an unforced update would
            // tell listeners nothing. Release counts here as well as touch-down.
            if (group) group->updateListeners(true);
        }
        return false;
    }
    if (!touchdown) {
        didUnlockDueToTouchMoved = false;
        return false;
    }
    // A locked road is held, unchanged, until a move unlocks it for this touch.
    if (isLocked() && !didUnlockDueToTouchMoved) return near;
    return beginStroke(cell, position, near);
}

bool DrawablePath::beginStroke(IntVec2 cell, engine::Vector3 position, bool near) {
    // From here on the lock test is passed for the rest of this touch, even if the stroke itself
    // connects the road.
    didUnlockDueToTouchMoved = true;
    backtrackedPathsDuringTouch.clear();
    // Runs before the near test, so with freeFlowControls the paired part returns to its origin
    // even when this touch then starts no stroke.
    if (flagOn(&FeatureFlags::freeFlowControls) && group) group->backtrackPairedTouchablePath(this);
    pathCacheWhenTouchToggledDown = cells();
    if (!near) return false;
    const engine::Vector2 pivot = grid()->getCellPivotVector(position);
    lastTouchedCell = cell;
    touchPositionOffset = engine::Vector3::zero();
    lastTouchCellPivot = pivot;
    if (cell == tip()) {
        // A road that met this one here steps back, so that this one can be drawn on from the meeting cell.
        for (DrawablePath* partner : board->getPathConnectionWithPath(this))
            if (partner && partner->tip() == cell && partner->cells().size() > 1) partner->backtrackOneCell();
    }
    handleTouchVector(cell, pivot, true);
    return true;
}

void DrawablePath::handleTouchMoved(engine::Vector3 position, engine::Vector3 delta) {
    (void)delta;
    Jam::Grid* g = grid();
    if (!g || !path || firmlyLocked) return;
    const IntVec2 cell = g->getCellCoord(position);
    if (isLocked() && !didUnlockDueToTouchMoved) {
        if (cell == originalTouchedCell || isCellBlockedFromTouch(cell)) return;
        // The flag must be set first: handleTouchToggled reads it and would otherwise stop at the
        // lock again. The replay starts the stroke at the original position, and the current
        // position is applied after it.
        didUnlockDueToTouchMoved = true;
        handleTouchToggled(originalTouchedPosition, true);
    }
    handleTouchMovedHelper(position);
    if (lastTouchedCell != tip()) {
        // A fast diagonal swipe: try the tip's column, then its row.
        const engine::Vector3 t = g->getWorldCellPosition(tip(), true, true);
        // With the tip at (2, 2) and the finger at (5, 5) this aims at (2, 5). If the tip gets
        // there the row try is skipped; otherwise that one aims at (5, 2), still using the tip's
        // position read before.
        handleTouchMovedHelper({t.x, position.y, position.z});
        if (lastTouchedCell != tip()) handleTouchMovedHelper({position.x, position.y, t.z});
    }
    handleCellChangedDuringTouch();
}

bool DrawablePath::handleTouchMovedHelper(engine::Vector3 position) {
    const Jam::Grid* g = grid();
    const engine::Vector3 p = position - touchPositionOffset;
    const IntVec2 cell = g->getCellCoord(p);
    const engine::Vector3 c = g->getWorldCellPosition(cell, true, true);
    const float s = g->totalCellSize();
    const engine::Vector2 local{(p.x - c.x) / s, (p.z - c.z) / s};
    if (cell == lastTouchedCell && (local - lastTouchCellPivot).sqrMagnitude() < 1e-10f) return false;
    // Recorded before the cell is tried, so a lastTouchedCell that differs from the tip tells
    // handleTouchMoved that the cell was not reached.
    lastTouchedCell = cell;
    lastTouchCellPivot = local;
    const IntVec2 before = tip();
    handleTouchVector(cell, local, true);
    return tip() != before;
}

void DrawablePath::handleTouchVector(IntVec2 cell, engine::Vector2 pivot, bool touchdown) {
    Jam::Grid* g = grid();
    if (!g || !path) return;
    if (!touchdown) {
        isDrawingPath = false;
    } else {
        path->saveState();
        const auto& c = cells();
        // Columns only: the tip's side neighbours pass, and so do the cells a fast swipe skips along them.
        const bool startable = c.empty() || contains(cell) || std::abs(cell.x - tip().x) <= 1;
        if (startable && canDrawRoad(cell, true) && g->isCellWithinGrid(cell)) {
            path->endPivot = cell == startCell ? engine::Vector2{} : pivot;
            if (isDrawingPath) {
                path->addCell(cell);
            } else if (cells().size() >= 2) {
                // The first stroke of a part with two or more cells is stricter than later ones:
                // from a tip at (2, 2), an uncovered cell (3, 3) passes the column test but is
                // refused here until isDrawingPath is on.
                if (contains(cell) || manhattan(cell, tip()) == 1) {
                    isDrawingPath = true;
                    path->addCell(cell);
                }
            } else {
                isDrawingPath = true;
                path->addCell(cell);
            }
        }
    }
    // The whole part is tested, since addCell may have filled in cells that canDrawRoad did not
    // see. After a revert the grid needs no update, as registration happens only for an accepted
    // path.
    if (!checkPathState(true))
        path->revertSavedState();
    else if (cells() != registeredCells)
        reRegisterCells();
    // Also fires when the tip was on the cell already, so listeners must expect calls without a
    // change; the group filters them in updateListeners.
    if (tip() == cell) notifyPathChanged();
}

bool DrawablePath::canDrawRoad(IntVec2 coord, bool allowBacktrackPathInTheWay) {
    const RoadSortBoard* b = board.get();
    if (!b || !b->isWithinBounds(coord.x, coord.y)) return false;
    const auto& c = cells();
    const auto at = std::find(c.begin(), c.end(), coord);
    // Once a stroke has lengthened the part and the group is connected, only the last three cells
    // can be retraced: of 6 cells, indices 0 to 2 are refused and 3 to 5 pass. The int casts keep
    // size - 3 from wrapping on short parts.
    if (at != c.end() && int(at - c.begin()) < int(c.size()) - 3 && pathCacheWhenTouchToggledDown &&
        c.size() > pathCacheWhenTouchToggledDown->size() && group && group->areAllConnected())
        return false;
    if (isAnotherPathOnCell(coord, allowBacktrackPathInTheWay)) return false;
    BoardLevel* l = level.get();
    return !l || l->canDrawRoad(this, coord);
}

bool DrawablePath::isCellBlockedFromTouch(IntVec2 coord) {
    return !board || !board->isWithinBounds(coord.x, coord.y) || isAnotherPathOnCell(coord, false);
}

bool DrawablePath::isAnotherPathOnCell(IntVec2 coord, bool allowBacktrackPathInTheWay) {
    const Jam::Grid* g = grid();
    if (!g) return false;
    const Jam::Cell* cell = g->getCell(coord);
    if (!cell) return false;
    // The other parts there, listed before any is pushed or cut; most cells a part asks about hold none.
    const Jam::CellComponent* self = this;
    // Pushing a part re-registers its cells and so changes the occupants being walked; handles
    // also cope with a part that goes away meanwhile.
    std::vector<engine::Handle<DrawablePath>> others;
    cell->forEachComponent([&others, self](Jam::CellComponent* occupant) {
        if (occupant == self) return;
        if (auto* other = dynamic_cast<DrawablePath*>(occupant)) others.emplace_back(other);
    });
    if (others.empty()) return false;
    const bool cutting = flagOn(&FeatureFlags::cuttingRoads);
    for (const auto& handle : others) {
        DrawablePath* o = handle.get();
        if (!o) continue;
        if (board->isConnectable(this, o, coord)) {
            // Apart from the touchable pair below, connected parts may share a cell only where it
            // is an end of both; an inner overlap leaves the decision to the next occupant.
            const bool ends = !isInnerCell(coord) && !o->isInnerCell(coord);
            if (registerTouch && o->registerTouch && coord != o->tip()) {
                // The two touchable parts of a road meet where one enters the other.
                if (allowBacktrackPathInTheWay) backtrackAnotherPathInTheWay(o, coord);
                return false;
            }
            if (ends) return false;
            continue;
        }
        // A fixed part gives no way: unless a later occupant clears the cell, the loop runs out
        // and the result is blocked.
        if (!registerTouch || !o->registerTouch) continue;
        if ((coord == o->tip() || cutting) && o->cells().size() >= 2) {
            if (o->group) {
                for (const PathWithPivot& chain : o->group->getConnectedPathWithPivot()) {
                    if (!cutting) {
                        // A joined road yields only at the ends of its chain: in {A, B, C, D}, B
                        // and C block, while A and D go on to the next test.
                        const auto& cc = chain.cells;
                        if (cc.size() > 2 && std::find(cc.begin() + 1, cc.end() - 1, coord) != cc.end() - 1)
                            return true;
                    }
                    for (const PathState& state : chain.pathStates)
                        if (const DrawablePath* part = state.path.get())
                            if (!part->registerTouch && part->contains(coord)) return true;
                }
            }
            pushBackOneCell(o);
            return false;
        }
    }
    return true;
}

bool DrawablePath::checkPathState(bool allowBacktrackPathInTheWay) {
    // A copy: the test may push this part's partner, which never changes this list, but stay safe.
    const std::vector<IntVec2> own = cells();
    for (IntVec2 c : own)
        if (isAnotherPathOnCell(c, allowBacktrackPathInTheWay)) return false;
    return true;
}

void DrawablePath::pushBackOneCell(DrawablePath* other) {
    const auto& c = other->cells();
    if (c.size() < 2) return;
    backtrackAnotherPathInTheWay(other, c[c.size() - 2]);
}

void DrawablePath::backtrackAnotherPathInTheWay(DrawablePath* other, IntVec2 cell) {
    if (flagOn(&FeatureFlags::cuttingRoads)) {
        const bool known = std::any_of(backtrackedPathsDuringTouch.begin(), backtrackedPathsDuringTouch.end(),
                                       [other](const BacktrackedPath& b) { return b.path.get() == other; });
        // Only the first cut of a touch is recorded, before the road moves, so restoring starts
        // from its full length at that time.
        if (!known) backtrackedPathsDuringTouch.push_back({other, other->cells()});
    }
    other->backtrackToCell(cell);
}

void DrawablePath::handleCellChangedDuringTouch() {
    // A cut road keeps its cells up to the first one this part holds now.
    const auto keptCount = [this](const BacktrackedPath& b) {
        const std::vector<IntVec2>& own = cells();
        size_t k = 0;
        // If the road was {A, B, C, D} and this part holds C, k is 2 and the road keeps {A, B};
        // once C is left, k is 4 and the whole road comes back.
        while (k < b.originalCells.size() &&
               std::find(own.begin(), own.end(), b.originalCells[k]) == own.end())
            ++k;
        return k;
    };
    const auto restore = [&](const BacktrackedPath& b) {
        DrawablePath* o = b.path.get();
        if (!o) return;
        const size_t k = keptCount(b);
        const auto& now = o->cells();
        // With k at 0 the road's origin itself is covered: no empty path is set and the road stays
        // as it is.
        if (k == 0 || (now.size() == k && std::equal(now.begin(), now.end(), b.originalCells.begin())))
            return;
        o->setPath({b.originalCells.begin(), b.originalCells.begin() + std::ptrdiff_t(k)});
    };
    // Most moves restore nothing: the roads are looked at in place up to the first that changes. From
    // there on the list is copied, since restoring a road may run this part's rules again.
    size_t first = 0;
    for (; first < backtrackedPathsDuringTouch.size(); ++first) {
        const BacktrackedPath& b = backtrackedPathsDuringTouch[first];
        const DrawablePath* o = b.path.get();
        if (!o) continue;
        const size_t k = keptCount(b);
        const auto& now = o->cells();
        if (k > 0 && !(now.size() == k && std::equal(now.begin(), now.end(), b.originalCells.begin()))) break;
    }
    if (first == backtrackedPathsDuringTouch.size()) return;
    const std::vector<BacktrackedPath> cut(backtrackedPathsDuringTouch.begin() + std::ptrdiff_t(first),
                                           backtrackedPathsDuringTouch.end());
    for (const BacktrackedPath& b : cut)
        restore(b);
}

void DrawablePath::addCell(IntVec2 cell) {
    if (!path) return;
    path->addCell(cell);
    path->endPivot = {};
    notifyPathChanged();
    reRegisterCells();
}

void DrawablePath::setPath(std::vector<IntVec2> newCells) {
    if (!path) return;
    path->path = std::move(newCells);
    path->endPivot = {};
    // Listeners run before the grid is updated: while they do, the cells still carry the old
    // registration, unlike in handleTouchVector, which registers first.
    notifyPathChanged();
    reRegisterCells();
}

void DrawablePath::backtrackToCell(IntVec2 cell) {
    handleTouchVector(cell, engine::Vector2{}, true);
}

void DrawablePath::backtrackOneCell() {
    const auto& c = cells();
    if (c.size() >= 2) backtrackToCell(c[c.size() - 2]);
}

void DrawablePath::backtrackToOrigin() {
    if (!cells().empty()) setPath({cells().front()});
}

void DrawablePath::clearCell(IntVec2 cell) {
    const auto& c = cells();
    const auto at = std::find(c.begin(), c.end(), cell);
    // The origin is not cut. Clearing C from {A, B, C, D} goes back to B, the cell before it.
    if (at != c.end() && at != c.begin()) backtrackToCell(*(at - 1));
    // Runs even when nothing was cut, making this part the last occupant of its cells again.
    reRegisterCells();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::DrawablePath)
