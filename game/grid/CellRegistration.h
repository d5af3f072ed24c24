// The registry of which components occupy which cell: a width x height array of cell slots (none where no
// cell stands) and the cells it created itself, in creation order, never pruned. Positions outside the
// array are ignored by every operation. Owned by whoever creates it (a grid, a house, a shape spawner).
#pragma once

#include <memory>
#include <vector>

#include "game/grid/Cell.h"
#include "game/util/Array2D.h"
#include "game/util/IntVec2.h"

namespace Jam {

class CellRegistration {
  public:
    std::vector<std::shared_ptr<Cell>> registeredCells;
    Array2D<std::shared_ptr<Cell>> cells;

    // Empty slots, width x height.
    void initialize(int width, int height);
    void setCell(int x, int y, std::shared_ptr<Cell> cell);
    // The slot's cell, none outside the array; an empty slot gets a new cell (appended to
    // registeredCells) when createIfMissing is set.
    Cell* getCell(int x, int y, bool createIfMissing);
    Cell* getCell(IntVec2 v, bool createIfMissing) { return getCell(v.x, v.y, createIfMissing); }
    // The cell at the position without creating one; none outside the array or for an empty slot.
    Cell* findCell(int x, int y) const { return cells.isWithinBounds(x, y) ? cells(x, y).get() : nullptr; }
    void registerCellComponent(int x, int y, CellComponent* component);
    // Removes the component from the cell standing there; a cell left without occupants leaves its slot.
    void unregisterCellComponent(int x, int y, const CellComponent* component);
};

}  // namespace Jam
