// Keeps one room of the house supplied with shapes: once a second it makes a random shape, puts it at the
// cell of its area that lies deepest inside the room (farthest from the neighbouring rooms) and pushes it
// one cell a second toward the neighbouring room until its next step would leave the room. Pushes do not
// test walls. The depth of every cell is a breadth-first distance from the room's border with the other
// rooms, computed once at level start; cells of equal depth keep the order in which the search reached
// them, so a level places its shapes the same way on every run.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/grid/CellRegistration.h"
#include "game/grid/Grid.h"
#include "game/util/IntVec2.h"

namespace MoveIn {

class MoveInHouse;
class MoveInRoom;
class MoveInShape;
struct RoomInsideHouse;

class MoveInShapeSpawner : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(MoveInShapeSpawner, LevelStartAwareBehavior, "MoveIn.MoveInShapeSpawner")
  public:
    // A cell of the area and its depth: 0 not yet reached, 1 on the border with another room, n = n - 1
    // steps from it.
    struct CellValue : Jam::CellComponent {
        IntVec2 cell;
        int value = 0;
        void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
        bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
        const engine::Object* cellOccupantObject() const override { return nullptr; }
    };

    // Down, up, left, right: the order every scan visits the neighbours in.
    static constexpr IntVec2 kDirections[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

    static void describe(engine::TypeBuilder<MoveInShapeSpawner>& t);

    engine::Handle<MoveInRoom> room;
    RoomInsideHouse* roomInsideHouse = nullptr;
    engine::Handle<MoveInHouse> house;
    // The spawner's area, in the room's cell coordinates.
    engine::Handle<Jam::Grid> grid;
    // The cells of the area, deepest first.
    std::vector<CellValue*> cellValues;
    std::vector<engine::Handle<MoveInShape>> shapes;
    // The unit step toward the neighbouring room; zero until found.
    IntVec2 direction;
    Jam::CellRegistration spawnCellRegistration;

    // Finds the house and the room's entry, analyses the cells and starts the monitor.
    void initialize() override;
    IntVec2 convertCellToHouseCoordinates(IntVec2 cell) const;
    CellValue* getCellValue(int x, int y);
    CellValue* getCellValue(IntVec2 cell) { return getCellValue(cell.x, cell.y); }
    // Finds the analysis' inputs without starting the monitor (what initialize does first).
    void findHouse();
    void analyzeCells();
    // Places the shape at the deepest cell of the area that it fits, when the house has room for it
    // there; only that one cell is tried.
    bool tryFindShapeCell(MoveInShape& shape);
    // False only when the shape at `cell` would lie over the spawner's room alone.
    bool isHouseRoomAtPosition(const MoveInShape& shape, IntVec2 cell) const;
    void trySpawnShape() {}
    void generate() {}

  private:
    engine::Task doMonitor();
    engine::Task doTryMoveShapeTowardsRoom(engine::Handle<MoveInShape> shape);

    std::vector<std::unique_ptr<CellValue>> ownedValues_;
};

}  // namespace MoveIn
