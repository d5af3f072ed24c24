/*
 * Lays rooms onto one house grid, finds the edges where a room borders a cell without one, and
 * answers queries about the result. Authoring starts at generate, which measures the rooms,
 * creates the grid and builds a stretched wall object for each run of edges. During play,
 * initialize rebuilds the cell registration from the stored rooms and grid, and the lookups for
 * rooms, shapes and walls read that registration. Both paths share registerRooms and
 * createWallsInsideOfHouse, and rooms must be registered before the wall passes, which find their
 * edges by asking which room covers a cell.
 */
#include "game/grid/movein/MoveInHouse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/grid/movein/MoveInLevel.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/grid/movein/MoveInShapeController.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace MoveIn {

namespace {

// Scales the texture by the cell counts: a grid of 6 by 4 cells gets a scale of (6, 4), so the
// texture repeats once per cell. Without a renderer or a material nothing changes.
void tileFirstMesh(engine::Transform& root, int width, int height) {
    if (auto* renderer = TransformUtils::find<engine::MeshRenderer>(&root, 5, false))
        if (auto material = renderer->material())
            material->setMainTextureScale({float(width), float(height)});
}

}  // namespace

void MoveInRoom::describe(engine::TypeBuilder<MoveInRoom>& t) {
    t.field("shouldMakeWalls", &MoveInRoom::shouldMakeWalls)
        .field("grid", &MoveInRoom::grid)
        .field("house", &MoveInRoom::house);
}

Jam::Grid* MoveInRoom::roomGrid() const {
    const Jam::GridToggle* toggle = grid.get();
    return toggle ? toggle->grid.get() : nullptr;
}

void MoveInHouse::describe(engine::TypeBuilder<MoveInHouse>& t) {
    // The wall runs and the cell registration are not described here; initialize derives them
    // again from the grid and roomsInsideHouse.
    t.field("level", &MoveInHouse::level)
        .field("grid", &MoveInHouse::grid)
        .field("rooms", &MoveInHouse::rooms)
        .field("roomsInsideHouse", &MoveInHouse::roomsInsideHouse)
        .field("view", &MoveInHouse::view)
        .field("shapeController", &MoveInHouse::shapeController);
}

void MoveInHouse::initialize() {
    level = TransformUtils::findParent<MoveInLevel>(&transform(), true);
    const Jam::Grid* g = grid.get();
    if (!g) {
        engine::Log::error("MoveInHouse \"" + gameObject().name() + "\": no house grid; run generate", this);
        return;
    }
    // A fresh registration drops whatever was registered in the previous one, so shapes can
    // register only after this has run.
    cellRegistration = std::make_unique<Jam::CellRegistration>();
    cellRegistration->initialize(g->gridWidth, g->gridHeight);
    registerRooms(*cellRegistration);
    // The runs are found again for the live registration; those of the authoring step are retired.
    for (std::unique_ptr<WallInsideHouse>& run : wallsInsideHouse)
        retiredWalls_.push_back(std::move(run));
    wallsInsideHouse.clear();
    createWallsInsideOfHouse(*cellRegistration, true);
    createWallsInsideOfHouse(*cellRegistration, false);
}

void MoveInHouse::registerRooms(Jam::CellRegistration& registration) {
    // The loop must go by reference, because the registration keeps the address of the entry
    // itself. A 3 by 2 room with gridOffset (4, 1) is registered on house cells x 4 to 6 and y 1
    // to 2.
    for (RoomInsideHouse& entry : roomsInsideHouse) {
        const MoveInRoom* room = entry.room.get();
        const Jam::Grid* roomGrid = room ? room->roomGrid() : nullptr;
        if (!roomGrid) continue;
        for (int i = 0; i < roomGrid->gridWidth; ++i)
            for (int j = 0; j < roomGrid->gridHeight; ++j)
                registration.registerCellComponent(i + entry.gridOffset.x, j + entry.gridOffset.y, &entry);
    }
}

// Walks the lines between neighbouring rows (horizontal) or columns (vertical) and compares the
// cells on either side. In a 3 by 2 house filled by one room, the horizontal pass finds a run of
// three segments at k = -1, nothing at k = 0 where both sides are the same room, and another run
// of three at k = 1.
void MoveInHouse::createWallsInsideOfHouse(Jam::CellRegistration& registration, bool horizontal) {
    const Jam::Grid* g = grid.get();
    if (!g) return;
    const int width = g->gridWidth;
    const int height = g->gridHeight;
    const int lines = horizontal ? height : width;
    const int along = horizontal ? width : height;
    // A cell outside the house yields null just like an empty one, which is what makes the house
    // border count as a wall.
    const auto roomAt = [&registration](IntVec2 c) -> RoomInsideHouse* {
        const Jam::Cell* cell = registration.findCell(c.x, c.y);
        return cell ? cell->getComponent<RoomInsideHouse>() : nullptr;
    };
    // Starts at -1 so that the first line has the outside on its low side; at the last k the high
    // side is outside instead.
    for (int k = -1; k < lines; ++k) {
        WallInsideHouse* run = nullptr;
        for (int i = 0; i < along; ++i) {
            const IntVec2 a = horizontal ? IntVec2{i, k} : IntVec2{k, i};
            const IntVec2 b = horizontal ? IntVec2{i, k + 1} : IntVec2{k + 1, i};
            RoomInsideHouse* roomA = roomAt(a);
            RoomInsideHouse* roomB = roomAt(b);
            // Only an edge with a room on exactly one side gets a wall. Two empty cells, the same
            // room twice or two touching rooms end the current run, so a wall does not bridge the
            // gap.
            if (roomA == roomB || (roomA && roomB)) {
                run = nullptr;
                continue;
            }
            RoomInsideHouse* room = roomA ? roomA : roomB;
            // A change of room also starts a new run, even on a straight line, since each run
            // carries one room and generateWalls decides by that room whether to build it.
            if (!run || run->room != room) {
                auto made = std::make_unique<WallInsideHouse>();
                made->room = room;
                made->horizontal = horizontal;
                // The run lives on the heap, so this pointer and those in the wall cells stay
                // valid when the vector grows.
                run = made.get();
                wallsInsideHouse.push_back(std::move(made));
            }
            // The high-side cell is stored even when it lies outside the house: the top wall of a
            // house 4 cells high is recorded at y = 4. It marks a position for endPoints and need
            // not exist in the registration.
            run->cells.push_back(b);
            // Each side that exists gets its own wall cell pointing at the wall, so the wall is
            // found from either direction. The registration holds a raw pointer; wallCells_ owns
            // the object.
            if (registration.findCell(a.x, a.y)) {
                auto wallCell = std::make_unique<WallCell>();
                wallCell->direction = horizontal ? IntVec2::up : IntVec2::right;
                wallCell->wall = run;
                registration.registerCellComponent(a.x, a.y, wallCell.get());
                wallCells_.push_back(std::move(wallCell));
            }
            if (registration.findCell(b.x, b.y)) {
                auto wallCell = std::make_unique<WallCell>();
                wallCell->direction = horizontal ? IntVec2::down : IntVec2::left;
                wallCell->wall = run;
                registration.registerCellComponent(b.x, b.y, wallCell.get());
                wallCells_.push_back(std::move(wallCell));
            }
        }
    }
}

bool MoveInHouse::isWithinBounds(IntVec2 cell) const {
    const Jam::Grid* g = grid.get();
    return g && g->isCellWithinGrid(cell);
}

Jam::Cell* MoveInHouse::findCell(IntVec2 cell) const {
    return cellRegistration ? cellRegistration->findCell(cell.x, cell.y) : nullptr;
}

RoomInsideHouse* MoveInHouse::getRoomAtCell(IntVec2 cell) const {
    return isBlocked(findCell(cell));
}

// Returns every room registered on the cell, which matters where rooms overlap; getRoomAtCell
// yields a single one. The list is empty for a cell that does not exist.
std::vector<RoomInsideHouse*> MoveInHouse::getRoomsAtCell(IntVec2 cell) const {
    std::vector<RoomInsideHouse*> found;
    if (const Jam::Cell* c = findCell(cell))
        if (auto rooms = c->getComponents<RoomInsideHouse>()) found = *rooms;
    return found;
}

MoveInShape* MoveInHouse::getShapeOnCell(IntVec2 cell) const {
    const Jam::Cell* c = findCell(cell);
    return c ? c->getComponent<MoveInShape>() : nullptr;
}

// A non-null result means that a room covers the cell, and it is that room; walls and shapes play
// no part in it.
RoomInsideHouse* MoveInHouse::isBlocked(const Jam::Cell* cell) {
    return cell ? cell->getComponent<RoomInsideHouse>() : nullptr;
}

// The pointer leads into roomsInsideHouse, so it is good only until generateGrid refills that
// list.
RoomInsideHouse* MoveInHouse::getRoomInsideHouse(const MoveInRoom* room) {
    for (RoomInsideHouse& entry : roomsInsideHouse)
        if (entry.room.get() == room) return &entry;
    return nullptr;
}

WallCell* MoveInHouse::getWall(IntVec2 cell, IntVec2 direction) const {
    const Jam::Cell* c = findCell(cell);
    if (!c) return nullptr;
    WallCell* found = nullptr;
    // A cell in a corner holds several wall cells beside its room and any shape, so the direction
    // has to be compared for each; the first match is kept.
    c->forEachComponent([&](Jam::CellComponent* component) {
        auto* wall = dynamic_cast<WallCell*>(component);
        if (!found && wall && wall->direction == direction) found = wall;
    });
    return found;
}

bool MoveInHouse::isWallInTheWay(IntVec2 fromCell, IntVec2 toCell) const {
    // Checks only the edge of fromCell that faces toCell. Walls further along a longer step are
    // not seen, so a path has to be tested cell by cell. A fromCell without a registered cell
    // reports no wall.
    return getWall(fromCell, IntVec2::getDirection(toCell - fromCell)) != nullptr;
}

void MoveInHouse::generate() {
    generateGrid();
}

void MoveInHouse::generateGrid() {
    if (Jam::Grid* old = grid.get()) engine::destroyImmediate(old);
    // Cleared at once, so a house whose rooms have no grids is left without one and initialize
    // will report it.
    grid = nullptr;

    float pitch = 0;
    bool offPitch = false;
    float minX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxZ = std::numeric_limits<float>::lowest();
    bool any = false;
    std::vector<std::pair<MoveInRoom*, engine::Vector3>> corners;
    for (const engine::Handle<MoveInRoom>& handle : rooms) {
        MoveInRoom* room = handle.get();
        const Jam::Grid* g = room ? room->roomGrid() : nullptr;
        if (!g) continue;
        room->house = this;
        const float p = g->totalCellSize();
        // Zero stands for "not set yet": the first room with a grid supplies the pitch used for
        // the far corners of all rooms.
        if (engine::mathf::approximately(pitch, 0)) pitch = p;
        if (!engine::mathf::approximately(p, 1)) offPitch = true;
        const engine::Vector3 lo = g->getWorldCellPosition(0, 0, false, true);
        const engine::Vector3 q = g->getWorldCellPosition(g->gridWidth - 1, g->gridHeight - 1, false, true);
        // q is the low corner of the last cell, so one more pitch reaches the far corner. A room 3
        // cells wide from x = 2 has its last cell at 4 and ends at 5.
        const engine::Vector3 hi = q + engine::Vector3{pitch, 0, pitch};
        minX = std::min(minX, lo.x);
        minZ = std::min(minZ, lo.z);
        maxX = std::max(maxX, hi.x);
        maxZ = std::max(maxZ, hi.z);
        any = true;
        corners.emplace_back(room, lo);
    }
    if (offPitch)
        engine::Log::error("MoveInHouse \"" + gameObject().name() +
                               "\": every room's cell pitch (cellSize + gapSize) must be 1; the house counts "
                               "its cells in units of 1",
                           this);
    // The live registration points into this list, so from here on its room lookups are stale
    // until initialize runs again.
    roomsInsideHouse.clear();
    if (!any) return;
    // Cells are counted in whole units of the house grid.
    const float unit = 1.0f;
    // Moves the house to the middle of the rooms' bounding box, at the height of the first room.
    // The corners were measured beforehand, so the offsets below do not depend on this move.
    transform().setPosition({(minX + maxX) * 0.5f, corners.front().second.y, (minZ + maxZ) * 0.5f});
    for (const auto& [room, lo] : corners) {
        RoomInsideHouse entry;
        entry.room = room;
        // Rounding absorbs float drift: with minX = -3, a room whose corner is at 0.9999 gets
        // offset 4, where truncation would give 3.
        entry.gridOffset = {engine::mathf::roundToInt((lo.x - minX) / unit),
                            engine::mathf::roundToInt((lo.z - minZ) / unit)};
        roomsInsideHouse.push_back(entry);
    }
    auto* houseGrid = gameObject().addComponent<Jam::Grid>();
    houseGrid->gapSize = 0;
    houseGrid->cellSize = 1;
    // A tiny slack keeps a box of whole cells from rounding up to one more.
    houseGrid->gridWidth = std::max(1, int(std::ceil((maxX - minX) / unit - 1e-3f)));
    // An extent of 5.0004 becomes 4.9994 and rounds up to 5 cells, while a real overhang such as
    // 5.5 still gives 6.
    houseGrid->gridHeight = std::max(1, int(std::ceil((maxZ - minZ) / unit - 1e-3f)));
    grid = houseGrid;
    // Comes after the grid and roomsInsideHouse are filled, because generateWalls reads both.
    generateWalls();
    if (MoveInHouseView* v = view.get()) v->orient();
    PrefabUtils::setDirty(this);
}

void MoveInHouse::generateWalls() {
    std::vector<MoveInWall*> old;
    TransformUtils::findAll<MoveInWall>(&transform(), old, 5, false);
    // The walls are gathered into a list first, so destroying them does not disturb the search
    // through the hierarchy.
    for (MoveInWall* wall : old) {
        engine::destroyImmediate(&wall->gameObject());
        PrefabUtils::setDirty(this);
    }
    const Jam::Grid* g = grid.get();
    if (!g) return;
    // A throwaway registration serves the wall passes, so the shapes and wall cells in the live
    // one are left alone.
    Jam::CellRegistration registration;
    registration.initialize(g->gridWidth, g->gridHeight);
    registerRooms(registration);
    // The live registration's wall cells stay as they are; the passes' own go with the local registration.
    std::vector<std::unique_ptr<WallCell>> live = std::move(wallCells_);
    wallCells_.clear();
    for (std::unique_ptr<WallInsideHouse>& run : wallsInsideHouse)
        retiredWalls_.push_back(std::move(run));
    wallsInsideHouse.clear();
    createWallsInsideOfHouse(registration, true);
    createWallsInsideOfHouse(registration, false);
    // Destroys the wall cells of these passes, to which the local registration still points, so
    // nothing may query it after this line.
    wallCells_ = std::move(live);
    for (const std::unique_ptr<WallInsideHouse>& run : wallsInsideHouse) {
        const MoveInRoom* room = run->room ? run->room->room.get() : nullptr;
        // A run without a wall object still stays in wallsInsideHouse; only its `wall` handle
        // remains unset.
        if (!room || !room->shouldMakeWalls) continue;
        auto* wall = PrefabUtils::newGameObjectWithComponent<MoveInWall>(&transform(), "Wall");
        run->wall = wall;
        wall->house = this;
        wall->cells = run->cells;
        wall->horizontal = run->horizontal;
        // Must follow the assignments above, since the wall's position and length are worked out
        // from house, cells and horizontal.
        wall->createView();
    }
}

void MoveInHouseView::initialize() {
    if (const MoveInHouse* h = house.get())
        if (const Jam::Grid* g = h->grid.get()) tileFirstMesh(transform(), g->gridWidth, g->gridHeight);
    orient();
}

void MoveInHouseView::orient() {
    const MoveInHouse* h = house.get();
    const Jam::Grid* g = h ? h->grid.get() : nullptr;
    if (!g) return;
    transform().setLocalScale({float(g->gridWidth), float(g->gridHeight), 1});
    transform().setPosition(h->transform().position());
}

void MoveInRoomView::initialize() {
    if (const MoveInRoom* r = room.get())
        if (const Jam::Grid* g = r->roomGrid()) tileFirstMesh(transform(), g->gridWidth, g->gridHeight);
    orient();
}

void MoveInRoomView::orient() {
    const MoveInRoom* r = room.get();
    const Jam::Grid* g = r ? r->roomGrid() : nullptr;
    if (!g) return;
    transform().setLocalScale({float(g->gridWidth), float(g->gridHeight), float(g->gridHeight)});
    // roomGrid returned a grid, so the toggle handle is known to resolve here. The position comes
    // from the toggle, which may stand apart from the room's own transform.
    transform().setPosition(r->grid->transform().position());
}

void MoveInWall::describe(engine::TypeBuilder<MoveInWall>& t) {
    t.field("house", &MoveInWall::house)
        .field("cells", &MoveInWall::cells)
        .field("horizontal", &MoveInWall::horizontal)
        .field("view", &MoveInWall::view);
}

// Needs a house with a grid and at least one cell; none of this is checked here, so createView
// tests it first. A horizontal run over (2, 0), (3, 0) and (4, 0) goes from the corner of (2, 0)
// to that of (5, 0), three cells long.
std::pair<engine::Vector3, engine::Vector3> MoveInWall::endPoints() const {
    const Jam::Grid& g = *house->grid;
    const IntVec2 f = cells.front();
    const IntVec2 l = cells.back();
    // The run ends one segment past its last cell along its own axis, also for a run of one segment.
    const IntVec2 end = horizontal ? IntVec2{l.x + 1, l.y} : IntVec2{l.x, l.y + 1};
    return {g.getWorldCellPosition(f.x, f.y, false, true), g.getWorldCellPosition(end.x, end.y, false, true)};
}

void MoveInWall::createView() {
    view = nullptr;
    if (const MoveInPrefRefs* refs = MoveInPrefRefs::Instance())
        if (const MoveInWallView* prefab = refs->wallView.get()) {
            MoveInWallView* copy = engine::instantiate(*prefab, &transform());
            copy->wall = this;
            view = copy;
        }
    // The stretching does not depend on the view: without a registry or prefab the wall object is
    // still placed and scaled along its run.
    const MoveInHouse* h = house.get();
    if (cells.empty() || !h || !h->grid) return;
    const auto [start, end] = endPoints();
    stretchCubeBetweenPoints(start, end, transform(), 0.1f);
}

void MoveInWall::stretchCubeBetweenPoints(engine::Vector3 start, engine::Vector3 end, engine::Transform& cube,
                                          float width) {
    const engine::Vector3 along = end - start;
    cube.setPosition((start + end) * 0.5f);
    // A zero vector has no direction to look along, so when both ends coincide the rotation is
    // kept and the length becomes 0.
    if (along.magnitude() > 0)
        cube.setRotation(engine::Quaternion::lookRotation(along, engine::Vector3::up()));
    // Length goes into z because lookRotation turns z along the run. Ends at x = 2 and x = 5 put
    // the cube at 3.5 with a z scale of 3. The scale is local, so a scaled parent would stretch it
    // further.
    cube.setLocalScale({width, 1, along.magnitude()});
}

}  // namespace MoveIn

PP_TYPE_IMPL(MoveIn::MoveInRoom)
PP_TYPE_IMPL(MoveIn::MoveInPath)
PP_TYPE_IMPL(MoveIn::MoveInHouse)
PP_TYPE_IMPL(MoveIn::MoveInHouseView)
PP_TYPE_IMPL(MoveIn::MoveInRoomView)
PP_TYPE_IMPL(MoveIn::MoveInWall)
PP_TYPE_IMPL(MoveIn::MoveInWallView)
