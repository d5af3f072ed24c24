// An authored set of cells on a grid, kept as a path of waypoints: `toggles` holds the toggled cells in
// relative coordinates (absolute - (gridPadding, gridPadding)) in the order they were switched on, `shape`
// one flag per absolute cell. Only the two ends of the path can be switched off.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/grid/Grid.h"
#include "game/util/Array2D.h"
#include "game/util/DebugActionButton.h"
#include "game/util/DebugActionButtonHolder.h"
#include "game/util/IntVec2.h"

namespace Jam {

class GridToggle : public engine::Behaviour, public DebugActionButtonHolder {
    PP_TYPE_NAMED(GridToggle, engine::Behaviour, "Jam.GridToggle")
  public:
    static void describe(engine::TypeBuilder<GridToggle>& t);

    engine::Handle<Grid> grid;
    int gridPadding = 0;
    Array2D<bool> shape;
    std::vector<IntVec2> toggles;
    DebugActionButton clear;
    DebugActionButton refreshGrid;
    DebugActionButton reverse;

    IntVec2 convertAbsoluteCellToRelative(IntVec2 absoluteCell) const;
    IntVec2 convertRelativeCellToAbsolute(IntVec2 relativeCell) const;
    // Absolute cell inside the grid (the padding is not applied).
    bool isWithinBounds(int i, int j) const;
    bool isTogglesOnAtCell(int i, int j) const;
    // On appends the cell (again, if it is already there); off removes it only when it is the last or else
    // the first waypoint. A cell outside `shape` throws the array's out-of-range error.
    void tryToggleWaypoint(int i, int j, bool newValue);
    void clearData();
    void resizeShape(int width, int height);
    void handleDebugButtonPressed(const DebugActionButton& property) override;
    // Gives none.
    const std::vector<IntVec2>* getWaypoints() const { return nullptr; }
};

}  // namespace Jam
