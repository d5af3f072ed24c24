/*
 * Creates cells on first registration and clears a slot when unregistering leaves its cell empty,
 * while registeredCells goes on owning the cells made here.
 */
#include "game/grid/CellRegistration.h"

namespace Jam {

void CellRegistration::initialize(int width, int height) {
    cells = Array2D<std::shared_ptr<Cell>>(width < 0 ? 0 : width, height < 0 ? 0 : height);
}

void CellRegistration::setCell(int x, int y, std::shared_ptr<Cell> cell) {
    if (cells.isWithinBounds(x, y)) cells(x, y) = std::move(cell);
}

Cell* CellRegistration::getCell(int x, int y, bool createIfMissing) {
    if (!cells.isWithinBounds(x, y)) return nullptr;
    // Taken by reference so that a new cell lands in the array; the slot and registeredCells then
    // share it.
    std::shared_ptr<Cell>& slot = cells(x, y);
    if (!slot && createIfMissing) {
        slot = std::make_shared<Cell>();
        registeredCells.push_back(slot);
    }
    return slot.get();
}

void CellRegistration::registerCellComponent(int x, int y, CellComponent* component) {
    if (Cell* cell = getCell(x, y, true)) cell->add(component);
}

void CellRegistration::unregisterCellComponent(int x, int y, const CellComponent* component) {
    Cell* cell = findCell(x, y);
    // A component the cell did not hold leaves the slot alone, even if the other occupants have
    // died.
    if (!cell || !cell->remove(component)) return;
    if (cell->isEmpty()) setCell(x, y, nullptr);
}

}  // namespace Jam
