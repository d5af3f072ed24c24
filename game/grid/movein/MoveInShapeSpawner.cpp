/*
 * Feeds a room with shapes through tasks that run side by side. Initialisation resolves the house
 * from the room, ranks the area's cells by depth and then starts the monitor, in that order,
 * because placement reads cellValues and the pushes read direction. The monitor holds one shape at
 * a time and offers it to tryFindShapeCell once a tick until it is placed; a placed shape then
 * gets a push task of its own. Area cells and house cells are different coordinates, joined by
 * convertCellToHouseCoordinates.
 */
#include "game/grid/movein/MoveInShapeSpawner.h"

#include <algorithm>
#include <deque>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/movein/MoveInHouse.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/grid/movein/MoveInShapeController.h"
#include "game/util/TransformUtils.h"

namespace MoveIn {

namespace {
// Shared by shape making, placement retries and pushes, so a change alters all three rates
// together.
constexpr float kTickSeconds = 1;
}

void MoveInShapeSpawner::describe(engine::TypeBuilder<MoveInShapeSpawner>& t) {
    t.field("room", &MoveInShapeSpawner::room)
        .field("house", &MoveInShapeSpawner::house)
        .field("grid", &MoveInShapeSpawner::grid)
        .field("shapes", &MoveInShapeSpawner::shapes)
        .field("direction", &MoveInShapeSpawner::direction);
}

void MoveInShapeSpawner::findHouse() {
    std::vector<MoveInShape*> found;
    TransformUtils::findAll<MoveInShape>(&transform(), found, 5, false);
    shapes.assign(found.begin(), found.end());
    MoveInRoom* r = room.get();
    // The house is taken from the room, so a value already in the field is overwritten, with null
    // when no room is set.
    house = r ? r->house.get() : nullptr;
    MoveInHouse* h = house.get();
    roomInsideHouse = h ? h->getRoomInsideHouse(r) : nullptr;
}

void MoveInShapeSpawner::initialize() {
    findHouse();
    if (!roomInsideHouse || !grid) {
        engine::Log::error("MoveIn.MoveInShapeSpawner \"" + gameObject().name() +
                               "\": field \"room\" names no room of a house, or field \"grid\" is not set",
                           this);
        return;
    }
    // Must finish before the monitor starts: tryFindShapeCell walks cellValues and finds no place
    // while that list is empty.
    analyzeCells();
    startTask(doMonitor());
}

IntVec2 MoveInShapeSpawner::convertCellToHouseCoordinates(IntVec2 cell) const {
    // With a gridOffset of (4, 2), area cell (1, 3) is house cell (5, 5).
    return roomInsideHouse ? cell + roomInsideHouse->gridOffset : cell;
}

// Looks a cell's value up and creates it on first use, with depth 0, which the search reads as
// unreached. Null outside the area is what stops the search at the area's edge.
MoveInShapeSpawner::CellValue* MoveInShapeSpawner::getCellValue(int x, int y) {
    const Jam::Grid* area = grid.get();
    if (!area || !area->isCellWithinGrid(x, y)) return nullptr;
    Jam::Cell* cell = spawnCellRegistration.getCell(x, y, true);
    if (!cell) return nullptr;
    if (auto* found = cell->getComponent<CellValue>()) return found;
    auto made = std::make_unique<CellValue>();
    made->cell = {x, y};
    cell->add(made.get());
    ownedValues_.push_back(std::move(made));
    return ownedValues_.back().get();
}

void MoveInShapeSpawner::analyzeCells() {
    const Jam::Grid* area = grid.get();
    const MoveInHouse* h = house.get();
    // ownedValues_ owns the values, while cellValues and the registration are given raw pointers
    // to them. Both are emptied before the owners are, so neither is left pointing at freed
    // values.
    cellValues.clear();
    if (!area || !h) return;
    const int width = area->gridWidth;
    const int height = area->gridHeight;
    spawnCellRegistration = Jam::CellRegistration();
    spawnCellRegistration.initialize(width, height);
    ownedValues_.clear();

    std::vector<IntVec2> border;
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            const IntVec2 houseCell = convertCellToHouseCoordinates({i, j});
            for (const IntVec2 d : kDirections) {
                // Cells without a room and cells of the spawner's own room make no border. With
                // other rooms on several sides, direction keeps the last one the scan meets.
                const RoomInsideHouse* neighbour = h->getRoomAtCell(houseCell + d);
                if (neighbour && neighbour != roomInsideHouse) {
                    border.push_back({i, j});
                    direction = d;
                }
            }
        }

    // An area that touches no other room has an empty border; cellValues then stays empty and no
    // shape is placed.
    std::deque<IntVec2> queue;
    for (const IntVec2 cell : border) {
        queue.push_back(cell);
        auto made = std::make_unique<CellValue>();
        made->cell = cell;
        made->value = 1;
        spawnCellRegistration.registerCellComponent(cell.x, cell.y, made.get());
        ownedValues_.push_back(std::move(made));
    }
    // All border cells start in the queue at depth 1, so the depths spread inward evenly. In a
    // strip of three cells with the other room on the left the depths are 1, 2, 3; sorted, the
    // rightmost cell comes first and shapes are pushed left from there.
    while (!queue.empty()) {
        const IntVec2 a = queue.front();
        queue.pop_front();
        CellValue* cv = getCellValue(a);
        cellValues.push_back(cv);
        for (const IntVec2 d : kDirections) {
            CellValue* v = getCellValue(a + d);
            if (!v) continue;
            if (v->value == 0) {
                v->value = cv->value + 1;
                queue.push_back(a + d);
            } else if (cv->value + 1 < v->value) {
                v->value = cv->value + 1;
            }
        }
    }
    std::stable_sort(cellValues.begin(), cellValues.end(),
                     [](const CellValue* a, const CellValue* b) { return a->value > b->value; });
}

bool MoveInShapeSpawner::tryFindShapeCell(MoveInShape& shape) {
    const Jam::Grid* area = grid.get();
    MoveInHouse* h = house.get();
    if (!area || !h) return false;
    for (const CellValue* value : cellValues) {
        if (!shape.isShapeWithinBounds(*area, value->cell)) continue;
        const IntVec2 c = convertCellToHouseCoordinates(value->cell);
        // A refusal by the house ends the search instead of moving on to a shallower cell. Nothing
        // about the shape has changed by then, so the monitor can offer it again a tick later.
        if (!shape.isShapeWithinBounds(c) || shape.isAnotherShapeInTheWay(c)) return false;
        shape.gameObject().setActive(true);
        shape.createView();
        shape.setCell(c);
        if (MoveInShapeController* controller = h->shapeController.get()) controller->addShape(&shape);
        startTask(doTryMoveShapeTowardsRoom(engine::Handle<MoveInShape>(&shape)));
        return true;
    }
    return false;
}

bool MoveInShapeSpawner::isHouseRoomAtPosition(const MoveInShape& shape, IntVec2 cell) const {
    const std::vector<RoomInsideHouse*> rooms = shape.getRoomsInTheWay(cell);
    // Two or more rooms count as a hit even if the spawner's own is among them, which stops a
    // shape before it straddles a border. An empty list also gives true, because the search below
    // then finds nothing.
    if (rooms.size() > 1) return true;
    return std::find(rooms.begin(), rooms.end(), roomInsideHouse) == rooms.end();
}

engine::Task MoveInShapeSpawner::doMonitor() {
    while (isActiveAndEnabled()) {
        co_await engine::waitSeconds(kTickSeconds);
        MoveInHouse* h = house.get();
        MoveInShapeController* controller = h ? h->shapeController.get() : nullptr;
        MoveInShape* made = controller ? controller->generateShape() : nullptr;
        // Without a template to draw from the controller has said so once; nothing is placed.
        if (!made) continue;
        made->gameObject().setActive(false);
        const engine::Handle<MoveInShape> shape(made);
        // No further shape is made until this one is placed or destroyed. The pointer is fetched
        // anew on each pass because the shape may be gone after a wait.
        while (true) {
            MoveInShape* s = shape.get();
            if (!s || tryFindShapeCell(*s)) break;
            co_await engine::waitSeconds(kTickSeconds);
        }
    }
}

engine::Task MoveInShapeSpawner::doTryMoveShapeTowardsRoom(engine::Handle<MoveInShape> shape) {
    while (true) {
        co_await engine::waitSeconds(kTickSeconds);
        MoveInShape* s = shape.get();
        if (!s) co_return;
        // Dragging and a refused canPlaceShape only pause the push, which tries again next tick.
        // Reaching the room's limit ends it for good, even if the shape is later dragged back.
        if (s->isDragged()) continue;
        const Jam::GridPosition* position = s->gridPosition.get();
        if (!position) co_return;
        const IntVec2 next = position->getCell() + direction;
        if (isHouseRoomAtPosition(*s, next)) co_return;
        if (s->canPlaceShape(next)) s->moveToGrid(next);
    }
}

}  // namespace MoveIn

PP_TYPE_IMPL(MoveIn::MoveInShapeSpawner)
