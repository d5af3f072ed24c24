// A rectangle of square cells in the world's horizontal plane, centred on its object, with the registry of
// the components that occupy its cells.
//
// Geometry: pitch p = cellSize + gapSize; the low corner of cell (0, 0) is O - (p * gridWidth / 2, 0,
// p * gridHeight / 2), O being the object's world position (its rotation and scale are ignored); cell (x, y)
// is the square of side p at corner + (p * x, 0, p * y). Cell x runs along world x, y along world z, and
// every cell position lies at O.y. Conversions never clamp: coordinates outside the grid are ordinary
// results, and positions too far off for a 32-bit cell saturate at the int range.
//
// Registry: the grid's registration (made when its level reaches Loaded, or by resetCellRegistration) holds
// the cell of each position; registeredCells lists every cell the grid created, in creation order. A grid
// makes at most one cell per position for each registration: a slot whose last occupant left reads as
// empty, and the next occupant there gets that same cell back, so redrawing roads never grows the list.
// Positions outside the grid get one unreachable cell each. Empty cells of a registration left behind
// serve the new one. Unregistering removes a component from every cell of that position it was registered
// in through the grid, also those that are no longer reachable through the current registration.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/grid/Cell.h"
#include "game/grid/CellRegistration.h"
#include "game/util/IntVec2.h"

namespace Jam {

class Grid : public LevelLoadedAwareBehavior {
    PP_TYPE_NAMED(Grid, LevelLoadedAwareBehavior, "Jam.Grid")
  public:
    static void describe(engine::TypeBuilder<Grid>& t);

    float cellSize = 1.0f;
    float gapSize = 0.1f;
    int gridWidth = 10;
    int gridHeight = 10;
    engine::Color gridColor{0.0f, 1.0f, 0.0f, 1.0f};
    // None until the level reaches Loaded.
    std::unique_ptr<CellRegistration> cellRegistration;
    std::vector<std::shared_ptr<Cell>> registeredCells;

    float totalCellSize() const { return cellSize + gapSize; }

    // (p * x + c, 0, p * z + c) with c = p / 2 when `center`; with offsetFromCenter measured from the
    // grid's corner instead of from the object.
    engine::Vector3 getLocalCellPosition(int x, int z, bool center, bool offsetFromCenter) const;
    engine::Vector3 getWorldCellPosition(int x, int z, bool center, bool offsetFromCenter) const;
    engine::Vector3 getWorldCellPosition(IntVec2 cell, bool center, bool offsetFromCenter) const {
        return getWorldCellPosition(cell.x, cell.y, center, offsetFromCenter);
    }
    // The cell whose centre is nearest, rounding half to even on each axis; position.y is ignored.
    IntVec2 getCellCoord(engine::Vector3 position) const { return cellCoordMapper()(position); }
    // getCellCoord with the grid's place and pitch taken once, for callers that convert many points while
    // the grid stands still.
    struct CellCoordMapper {
        float lowX = 0.0f;
        float lowZ = 0.0f;
        float pitch = 1.0f;
        IntVec2 operator()(engine::Vector3 position) const;
    };
    CellCoordMapper cellCoordMapper() const;
    IntVec2 getHoveredCell(engine::Vector3 position) const { return getCellCoord(position); }
    // The offset of the point from the centre of the cell it lies in, in pitch units, each in [-0.5, 0.5).
    engine::Vector2 getCellPivotVector(engine::Vector3 position) const;
    // The offset of the point from the centre of `cell`, in pitch units, each component clamped to 0.5.
    engine::Vector2 getCellPivotVector(IntVec2 cell, engine::Vector3 position) const;
    // Per axis: -1 in the low quarter of the cell the point lies in, +1 in the high quarter, else 0.
    IntVec2 getCellPivot(engine::Vector3 position) const;
    bool isCellWithinGrid(IntVec2 cell) const { return isCellWithinGrid(cell.x, cell.y); }
    bool isCellWithinGrid(int x, int y) const { return x >= 0 && x < gridWidth && y >= 0 && y < gridHeight; }

    void initialize() override;
    // A new registration of gridWidth x gridHeight empty slots; registeredCells stays, and its empty cells
    // are kept for their positions.
    void resetCellRegistration();
    void registerCellComponent(int x, int y, CellComponent* component);
    void unregisterCellComponent(int x, int y, const CellComponent* component);
    // Unregisters and registers the component again at the position, making it that cell's last occupant;
    // where it already is the last occupant of its position's only cell, nothing needs to change.
    void reRegisterCellComponent(int x, int y, CellComponent* component);
    // The cell at the position, none when there is none; never creates one.
    Cell* getCell(IntVec2 v) const { return getCell(v.x, v.y); }
    Cell* getCell(int x, int y) const {
        return cellRegistration ? cellRegistration->findCell(x, y) : nullptr;
    }
    template <class T>
    T* getCellComponent(IntVec2 v, T* fallback = nullptr) const {
        const Cell* cell = getCell(v);
        return cell ? cell->getComponent<T>(fallback) : fallback;
    }
    // None (no list) for a missing cell and for a cell without a T.
    template <class T>
    std::unique_ptr<std::vector<T*>> getCellComponents(IntVec2 v) const {
        const Cell* cell = getCell(v);
        return cell ? cell->getComponents<T>() : nullptr;
    }

  private:
    engine::Vector3 corner() const;
    // Cells of registeredCells that hold occupants but no slot of the current registration, by position.
    std::unordered_map<IntVec2, std::vector<std::shared_ptr<Cell>>> unreachable_;
    // The one cell made for each position of the current registration, kept while its slot is empty.
    Array2D<std::shared_ptr<Cell>> ownCells_;
    // The one cell made for each position outside the grid.
    std::unordered_map<IntVec2, std::shared_ptr<Cell>> outsideCells_;
};

}  // namespace Jam
