// The house of the house-plan puzzle: rectangular rooms laid onto one house grid, and the walls between
// the rooms and the cells outside every room (and the house's own border). Two rooms that touch have no
// wall between them.
//
// House cells run x along world x and y along world z. The authoring step (generate) lays the rooms onto
// the house grid from their world placement and builds a wall object for each straight run of wall; at
// Loaded the house registers its rooms and wall cells in a registration of its own, in which the shapes
// register as they move. Rooms are counted in whole house cells: a room whose pitch is not 1 is reported
// as one content error naming the house, and the house is laid out as if its pitch were 1.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/grid/CellRegistration.h"
#include "game/grid/Grid.h"
#include "game/grid/GridToggle.h"
#include "game/util/IntVec2.h"

namespace MoveIn {

class MoveInHouse;
class MoveInLevel;
class MoveInShape;
class MoveInShapeController;
class MoveInWall;
class MoveInWallView;
class MoveInHouseView;

class MoveInRoom : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(MoveInRoom, LevelStartAwareBehavior, "MoveIn.MoveInRoom")
  public:
    static void describe(engine::TypeBuilder<MoveInRoom>& t);

    // Whether the authoring step builds wall objects for this room's walls.
    bool shouldMakeWalls = true;
    // The room is the whole rectangle of this toggle's grid.
    engine::Handle<Jam::GridToggle> grid;
    engine::Handle<MoveInHouse> house;

    // The room's grid, none without a toggle.
    Jam::Grid* roomGrid() const;
    void initialize() override {}
};

// A room along which shapes travel; a room like any other.
class MoveInPath : public MoveInRoom {
    PP_TYPE_NAMED(MoveInPath, MoveInRoom, "MoveIn.Path.MoveInPath")
};

// A room's place on the house grid: its cell (0, 0) lies at house cell gridOffset. Registered on each of
// its room's cells.
struct RoomInsideHouse : Jam::CellComponent {
    engine::Handle<MoveInRoom> room;
    IntVec2 gridOffset;

    static void describe(engine::StructBuilder<RoomInsideHouse>& b) {
        b.field("room", &RoomInsideHouse::room).field("gridOffset", &RoomInsideHouse::gridOffset);
    }
    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
    const engine::Object* cellOccupantObject() const override { return nullptr; }
};

// One straight run of wall along a room's edge. `cells` holds, for each segment in the run's order, the
// house cell on its +y side (a horizontal run) or on its +x side (a vertical run).
struct WallInsideHouse : Jam::CellComponent {
    const RoomInsideHouse* room = nullptr;
    engine::Handle<MoveInWall> wall;
    std::vector<IntVec2> cells;
    bool horizontal = true;

    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
    const engine::Object* cellOccupantObject() const override { return nullptr; }
};

// A house cell beside a wall: `direction` is the unit step from the cell toward the wall.
struct WallCell : Jam::CellComponent {
    IntVec2 direction;
    const WallInsideHouse* wall = nullptr;

    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
    const engine::Object* cellOccupantObject() const override { return nullptr; }
};

class MoveInHouse : public LevelLoadedAwareBehavior {
    PP_TYPE_NAMED(MoveInHouse, LevelLoadedAwareBehavior, "MoveIn.MoveInHouse")
  public:
    static void describe(engine::TypeBuilder<MoveInHouse>& t);

    engine::Handle<MoveInLevel> level;
    engine::Handle<Jam::Grid> grid;
    std::vector<engine::Handle<MoveInRoom>> rooms;
    // Stored with the level; the house's registration points into it, so it is not resized during play.
    std::vector<RoomInsideHouse> roomsInsideHouse;
    // The wall runs of the last pass over the rooms, in the order found (horizontal runs first).
    std::vector<std::unique_ptr<WallInsideHouse>> wallsInsideHouse;
    engine::Handle<MoveInHouseView> view;
    engine::Handle<MoveInShapeController> shapeController;
    std::unique_ptr<Jam::CellRegistration> cellRegistration = std::make_unique<Jam::CellRegistration>();

    void initialize() override;
    void registerRooms(Jam::CellRegistration& registration);
    // Runs the horizontal or the vertical pass over the house's lines (see the source).
    void createWallsInsideOfHouse(Jam::CellRegistration& registration, bool horizontal);

    bool isWithinBounds(IntVec2 cell) const;
    RoomInsideHouse* getRoomAtCell(IntVec2 cell) const;
    std::vector<RoomInsideHouse*> getRoomsAtCell(IntVec2 cell) const;
    MoveInShape* getShapeOnCell(IntVec2 cell) const;
    static RoomInsideHouse* isBlocked(const Jam::Cell* cell);
    RoomInsideHouse* getRoomInsideHouse(const MoveInRoom* room);
    // The wall cell at `cell` facing `direction`, none when there is none or no cell stands there.
    WallCell* getWall(IntVec2 cell, IntVec2 direction) const;
    bool isWallInTheWay(IntVec2 fromCell, IntVec2 toCell) const;
    void handleShapeMoved(MoveInShape*) {}

    // Authoring: lays the rooms onto a new house grid, then generateWalls. Reports rooms whose pitch is
    // not 1 as one error naming the house.
    void generate();
    void generateGrid();
    // Authoring: a wall object for each run whose room makes walls.
    void generateWalls();

  private:
    Jam::Cell* findCell(IntVec2 cell) const;
    std::vector<std::unique_ptr<WallCell>> wallCells_;
    // Runs of an earlier pass, kept while wall cells of the live registration may still name them.
    std::vector<std::unique_ptr<WallInsideHouse>> retiredWalls_;
};

class MoveInHouseView : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(MoveInHouseView, LevelStartAwareBehavior, "MoveIn.MoveInHouseView")
  public:
    static void describe(engine::TypeBuilder<MoveInHouseView>& t) {
        t.field("house", &MoveInHouseView::house);
    }

    engine::Handle<MoveInHouse> house;

    // Tiles the first mesh's texture over the house's cells, then orient().
    void initialize() override;
    // Scaled to the house grid's cells (gridWidth, gridHeight, 1) at the house's position.
    void orient();
};

class MoveInRoomView : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(MoveInRoomView, LevelStartAwareBehavior, "MoveIn.MoveInRoomView")
  public:
    static void describe(engine::TypeBuilder<MoveInRoomView>& t) { t.field("room", &MoveInRoomView::room); }

    engine::Handle<MoveInRoom> room;

    void initialize() override;
    // Scaled to the room's cells at the position of the room's toggle.
    void orient();
};

class MoveInWall : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(MoveInWall, LevelStartAwareBehavior, "MoveIn.MoveInWall")
  public:
    static void describe(engine::TypeBuilder<MoveInWall>& t);

    engine::Handle<MoveInHouse> house;
    std::vector<IntVec2> cells;
    // Whether the run lies along x; a run of one segment takes its length from it.
    bool horizontal = true;
    engine::Handle<MoveInWallView> view;

    void initialize() override {}
    // A copy of the registry's wall view under the wall, and the wall stretched along its run.
    void createView();
    // The run's two ends: the low corner of its first cell and the low corner one segment past its last.
    std::pair<engine::Vector3, engine::Vector3> endPoints() const;
    // Puts `cube` halfway, its forward from start to end, scaled (width, 1, length).
    static void stretchCubeBetweenPoints(engine::Vector3 start, engine::Vector3 end, engine::Transform& cube,
                                         float width);
};

class MoveInWallView : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(MoveInWallView, LevelStartAwareBehavior, "MoveIn.MoveInWallView")
  public:
    static void describe(engine::TypeBuilder<MoveInWallView>& t) { t.field("wall", &MoveInWallView::wall); }

    engine::Handle<MoveInWall> wall;
    void initialize() override {}
};

}  // namespace MoveIn
