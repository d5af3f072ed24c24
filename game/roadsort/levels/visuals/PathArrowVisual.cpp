/*
 * Places a tinted arrow next to one of a road's middle parts and then toggles it as the player
 * draws. place() runs once, after a delay, and records the cell where the part stood; update()
 * compares the part's current last cell with that record to decide visibility. Part index 1 serves
 * the start arrow and index 2 the end arrow, both read from the group's drawablePaths.
 */
#include "game/roadsort/levels/visuals/PathArrowVisual.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/grid/Cell.h"
#include "game/roadsort/board/CellVisualComponent.h"
#include "game/roadsort/board/DrawablePath.h"

namespace RoadSort {

void PathArrowVisual::describe(engine::TypeBuilder<PathArrowVisual>& t) {
    t.field("group", &PathArrowVisual::group)
        .field("solutionPath", &PathArrowVisual::solutionPath)
        .field("arrow", &PathArrowVisual::arrow)
        .field("color", &PathArrowVisual::color)
        .field("showAtTheEnd", &PathArrowVisual::showAtTheEnd);
}

void PathArrowVisual::initialize() {
    if (!group || group->drawablePaths.size() < 2) {
        // This switches off the whole object, whereas later hiding touches just the arrow's own
        // object.
        gameObject().setActive(false);
        return;
    }
    if (arrow) arrow->gameObject().setActive(false);
    startTask(doEvaluateVisibility());
}

void PathArrowVisual::setRaiseArrow(bool raised) {
    if (arrow)
        arrow->transform().setLocalPosition(engine::Vector3::up() *
                                            (raised ? kRaisedHeight : kLoweredHeight));
}

void PathArrowVisual::setVisible(bool b) {
    // update() calls this with its result, so the early return keeps setActive from being repeated
    // while nothing changes.
    if (b == visible) return;
    visible = b;
    if (arrow) arrow->gameObject().setActive(b);
}

bool PathArrowVisual::isCellOccupiedByPath(IntVec2 cell) const {
    // Any missing link, from group to cell, reads as unoccupied.
    const RoadSortBoard* board = group ? group->board.get() : nullptr;
    const Jam::Grid* grid = board ? board->grid.get() : nullptr;
    const Jam::Cell* at = grid ? grid->getCell(cell) : nullptr;
    return at && at->getComponent<CellVisualComponent>() != nullptr;
}

void PathArrowVisual::colour() {
    // A model without a material has nothing to tint.
    if (const auto material = arrow ? arrow->material() : nullptr)
        material->setColor(Common::ColorTypeHelper::getColor(color));
}

engine::Task PathArrowVisual::doEvaluateVisibility() {
    for (int i = 0; i < 3; ++i)
        co_await engine::nextFrame();
    place();
}

void PathArrowVisual::place() {
    DrawablePathGroup* g = group.get();
    const RoadSortBoard* board = g ? g->board.get() : nullptr;
    if (!g || g->drawablePaths.size() < 3 || !board || !board->grid) return;
    const auto indexOf = [this](IntVec2 cell) {
        // A cell that is not on the solution yields the solution's size, which callers must rule
        // out before indexing.
        return int(std::find(solutionPath.begin(), solutionPath.end(), cell) - solutionPath.begin());
    };
    const int n = int(solutionPath.size());
    IntVec2 c, d, f;
    if (showAtTheEnd) {
        const DrawablePath* part = g->drawablePaths[2].get();
        if (!part || part->cells().empty()) return;
        d = part->cells().front();
        lastPathFirstCell = d;
        const int e = indexOf(d);
        // Index 0 has no cell before it, and n means the part is not on the solution; either way
        // the arrow is left unplaced.
        if (e < 1 || e >= n) return;
        c = solutionPath[size_t(e - 1)];
        if (!isCellOccupiedByPath(c) && arrow) arrow->gameObject().setActive(true);
        f = c - d;
        if (e + 1 < n) {
            // Mirrors the following solution cell across d. With d at (3,0) and (4,0) next, c
            // becomes (2,0) and f becomes (1,0), so the arrow sits before the part and looks
            // toward it.
            c = d + (d - solutionPath[size_t(e + 1)]);
            f = d - c;
        }
    } else {
        const DrawablePath* part = g->drawablePaths[1].get();
        if (!part || part->cells().empty()) return;
        d = part->cells().back();
        firstPathLastCell = d;
        const int e = indexOf(d);
        if (e >= n) return;
        // The solution ends at this part, so there is no cell beyond it to place the arrow on; it
        // is still tinted.
        if (e + 1 >= n) {
            colour();
            return;
        }
        c = solutionPath[size_t(e + 1)];
        if (!isCellOccupiedByPath(c) && arrow) arrow->gameObject().setActive(true);
        // Position follows the direction of arrival, while the occupancy test above used the next
        // solution cell. For (0,0), (1,0), (1,1) with d at (1,0), the test looks at (1,1) but the
        // arrow goes to (2,0), facing (1,0).
        if (e > 0) c = d + (d - solutionPath[size_t(e - 1)]);
        f = c - d;
    }
    transform().setPosition(board->grid->getWorldCellPosition(c, true, true));
    // Grid y maps to world z. A zero direction has no rotation to look along, so the current one
    // is kept.
    const engine::Vector3 look{float(f.x), 0.0f, float(f.y)};
    if (look.sqrMagnitude() > 0.0f) transform().setRotation(engine::Quaternion::lookRotation(look));
    colour();
}

void PathArrowVisual::update() {
    const DrawablePathGroup* g = group.get();
    if (!g || g->drawablePaths.size() < 2) return;
    const size_t index = showAtTheEnd ? 2 : 1;
    const DrawablePath* part = index < g->drawablePaths.size() ? g->drawablePaths[index].get() : nullptr;
    const bool unextended = part && !part->cells().empty() &&
                            part->cells().back() == (showAtTheEnd ? lastPathFirstCell : firstPathLastCell);
    setVisible(unextended && !g->areAllConnected());
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathArrowVisual)
