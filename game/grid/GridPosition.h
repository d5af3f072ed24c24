// One cell of a grid, stored relative to the grid's centre: relative = absolute - (W / 2 + gridPadding,
// H / 2 + gridPadding), the halves truncated toward zero. Storing a cell tells every GridPositionAware on
// this object and below it (depth first, own components before children).
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/grid/Grid.h"
#include "game/util/IntVec2.h"

namespace Jam {

class GridPosition : public engine::Behaviour {
    PP_TYPE_NAMED(GridPosition, engine::Behaviour, "Jam.GridPosition")
  public:
    static void describe(engine::TypeBuilder<GridPosition>& t);

    engine::Handle<Grid> grid;
    int gridPadding = 0;
    bool isSet = false;
    IntVec2 position;  // relative

    IntVec2 convertAbsoluteCellToRelative(IntVec2 absoluteCell) const;
    IntVec2 convertRelativeCellToAbsolute(IntVec2 relativeCell) const;
    // The absolute cell; meaningful only when isSet.
    IntVec2 getCell() const { return convertRelativeCellToAbsolute(position); }
    void setCell(IntVec2 cell);
    void setWorldPosition(engine::Vector3 worldPosition);
    // The cell's centre when set, else zero.
    engine::Vector3 getWorldPosition() const;
    // Moves `t` to the cell's centre when set.
    void orientTransform(engine::Transform& t) const;
    bool isPositionEnabled(int i, int j) const;
    // The authoring grid of toggles: on stores (i, j); off clears only when (i, j) is the stored cell.
    void tryTogglePosition_editor(int i, int j, bool newValue);

  private:
    IntVec2 halfSize() const;
    void notifyListeners();
};

}  // namespace Jam
