/*
 * Edits the waypoint path and its per-cell flags together: `toggles` carries the order, `shape`
 * answers whether a cell is on. The flags can be rebuilt from the path, which is what resizeShape
 * does, but the path can't be rebuilt from the flags because they hold no order. The debug buttons
 * lead to clearing, rebuilding and reversing.
 */
#include "game/grid/GridToggle.h"

#include <algorithm>

#include "game/util/EditorUtils.h"

namespace Jam {

void GridToggle::describe(engine::TypeBuilder<GridToggle>& t) {
    t.field("grid", &GridToggle::grid)
        .field("gridPadding", &GridToggle::gridPadding)
        .field("shape", &GridToggle::shape)
        .field("toggles", &GridToggle::toggles);
}

IntVec2 GridToggle::convertAbsoluteCellToRelative(IntVec2 absoluteCell) const {
    return absoluteCell - IntVec2{gridPadding, gridPadding};
}

IntVec2 GridToggle::convertRelativeCellToAbsolute(IntVec2 relativeCell) const {
    return relativeCell + IntVec2{gridPadding, gridPadding};
}

bool GridToggle::isWithinBounds(int i, int j) const {
    return i >= 0 && i < grid->gridWidth && j >= 0 && j < grid->gridHeight;
}

bool GridToggle::isTogglesOnAtCell(int i, int j) const {
    // The bounds test comes first so that `shape` is not indexed for a cell outside the grid.
    return isWithinBounds(i, j) && shape(i, j);
}

void GridToggle::tryToggleWaypoint(int i, int j, bool newValue) {
    const IntVec2 relative = convertAbsoluteCellToRelative({i, j});
    bool changed = false;
    if (newValue) {
        toggles.push_back(relative);
        changed = true;
    } else if (!toggles.empty()) {
        // For a path A, B, C, switching off C leaves A, B and switching off A leaves B, C, while B
        // stays, as removing it would break the path in the middle. A single waypoint is both ends
        // and is taken here.
        if (toggles.back() == relative) {
            toggles.pop_back();
            changed = true;
        } else if (toggles.front() == relative) {
            toggles.erase(toggles.begin());
            changed = true;
        }
    }
    // `shape` is indexed by the absolute cell, `toggles` by the relative one: with padding 1, cell
    // (3, 3) is stored as (2, 2). A refused switch-off leaves the flag as it was.
    if (changed) shape(i, j) = newValue;
}

void GridToggle::clearData() {
    toggles.clear();
    shape.clear();
    EditorUtils::setDirty(this);
}

void GridToggle::resizeShape(int width, int height) {
    shape = Array2D<bool>(width, height);
    // Adding the padding turns each waypoint back into its absolute cell, which must lie within
    // the new size.
    for (const IntVec2& toggle : toggles)
        shape(toggle.x + gridPadding, toggle.y + gridPadding) = true;
}

void GridToggle::handleDebugButtonPressed(const DebugActionButton& property) {
    // Buttons are told apart by address, so the argument must be this object's own member and not
    // a copy; other buttons are ignored.
    if (&property == &clear) {
        clearData();
    } else if (&property == &refreshGrid) {
        resizeShape(grid->gridWidth, grid->gridHeight);
    } else if (&property == &reverse) {
        // Only the order changes; the same cells stay on, so `shape` needs no update.
        std::reverse(toggles.begin(), toggles.end());
        EditorUtils::setDirty(this);
    }
}

}  // namespace Jam

PP_TYPE_IMPL(Jam::GridToggle)
