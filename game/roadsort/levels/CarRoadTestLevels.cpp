/*
 * Builds car-road levels from data records. registerCarRoadTestLevels() gives each slot a template
 * whose root carries a level, an input manager and a CarRoadTestLayout pointing at the slot's
 * record. A record is checked by findFault() as it loads, and a faulty one is reported, emptied
 * and marked rejected. For a good one, initialize() passes the layout to layOut(), which creates
 * the grid and board, then entrances with their exits, stop signs and bus stops, and hands the
 * board to the level last.
 */
#include "game/roadsort/levels/CarRoadTestLevels.h"

#include <algorithm>
#include <cstdlib>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/InputManager.h"
#include "game/grid/GridPosition.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/board/carroad/CarExitPoint.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/roadsort/board/carroad/RoadStopSign.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/RoadSortTestBoards.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/agents/PedestrianQueue.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

constexpr float kBoardDrop = -0.3f;
constexpr float kTileSize = 0.9f;
constexpr float kTileHeight = 0.04f;
// Lane tiles sit at -0.36, 0.06 below the board's own drop.
constexpr float kTileDepth = kBoardDrop - 0.06f;
constexpr float kSignHeight = 0.9f;
// The queue stands beside the road, on the edge of the next cell.
constexpr float kQueueSide = 0.62f;
constexpr float kQueueSpacing = 0.22f;

// True for cells one step apart along one axis: (2,3) and (2,4) pass, while the diagonal (3,4) or
// the same cell twice does not. Against the zero cell it tests whether a vector is a grid
// direction.
bool neighbours(IntVec2 a, IntVec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// Builds the path of a field within the layout, for example "/entrances/0/color" for the first
// entrance.
std::string at(const char* list, size_t index, const char* field) {
    return "/" + std::string(list) + "/" + std::to_string(index) + "/" + field;
}

// The first cell of the chain that is not a neighbour of the one before; -1 when all are.
int firstBreak(const std::vector<IntVec2>& cells) {
    // Starts at the second cell, so an empty or one-cell chain has no break. For (0,0), (1,0),
    // (3,0) the result is 2.
    for (size_t i = 1; i < cells.size(); ++i)
        if (!neighbours(cells[i - 1], cells[i])) return int(i);
    return -1;
}

std::shared_ptr<engine::Material> flat(const char* name, engine::Color color) {
    auto material = engine::Material::create("Standard", name);
    material->setColor(color);
    return material;
}

// The position is in world space but the scale is local, so the scale is the block's true size
// only under an unscaled parent. The cube mesh is shared; the caller supplies the material, which
// lets many blocks use one.
void addBlock(engine::Transform* parent, const char* name, engine::Vector3 position, engine::Vector3 scale,
              const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* object = PrefabUtils::newGameObject(parent, name);
    object->addComponent<engine::MeshFilter>()->setSharedMesh(
        engine::primitives::shared(engine::PrimitiveType::Cube));
    object->addComponent<engine::MeshRenderer>()->setSharedMaterials({material});
    object->transform().setPosition(position);
    object->transform().setLocalScale(scale);
}

// Puts the path on a child of its owner, with its own copy of the cells.
GridPathWaypoints* waypointsOn(engine::GameObject& owner, RoadSortGrid* grid,
                               const std::vector<IntVec2>& cells) {
    auto* w = PrefabUtils::newGameObjectWithComponent<GridPathWaypoints>(&owner.transform(), "Waypoints");
    w->grid = grid;
    w->waypoints = cells;
    return w;
}

// The level goes on the same root as the layout, where initialize() looks for it with
// getComponentInParent().
void buildTemplate(engine::GameObject& root, int number) {
    root.addComponent<RoadSortLevel>();
    PrefabUtils::newGameObjectWithComponent<Vimbel::InputManager>(&root.transform(), "Input");
    auto* layout = root.addComponent<CarRoadTestLayout>();
    layout->record = engine::AssetRef<CarRoadLevelRecord>(carRoadTestRecordPath(number));
}

}  // namespace

// findFault() spells these field names again in its paths, so a rename has to be made in both
// places for reports to point at the right field.
void CarRoadLayout::Entrance::describe(engine::StructBuilder<Entrance>& b) {
    b.field("color", &Entrance::color)
        .field("busCount", &Entrance::busCount)
        .field("ramp", &Entrance::ramp)
        .field("exit", &Entrance::exit)
        .field("route", &Entrance::route);
}

void CarRoadLayout::StopSign::describe(engine::StructBuilder<StopSign>& b) {
    b.field("cell", &StopSign::cell).field("facing", &StopSign::facing);
}

void CarRoadLayout::BusStop::describe(engine::StructBuilder<BusStop>& b) {
    b.field("cell", &BusStop::cell).field("color", &BusStop::color).field("waiting", &BusStop::waiting);
}

void CarRoadLayout::describe(engine::StructBuilder<CarRoadLayout>& b) {
    b.field("boardSize", &CarRoadLayout::boardSize)
        .field("entrances", &CarRoadLayout::entrances)
        .field("stopSigns", &CarRoadLayout::stopSigns)
        .field("busStops", &CarRoadLayout::busStops);
}

// Returns the first fault found, as a path within the layout and a reason, or an empty fault when
// the layout can be built. The order of checks matters: sizes come before the code that indexes
// into a list, and entrances before the bus stops that refer to their colours.
RecordFault CarRoadLayout::findFault() const {
    const auto onBoard = [this](IntVec2 c) {
        return c.x >= 0 && c.y >= 0 && c.x < boardSize.x && c.y < boardSize.y;
    };
    // Ramps and exits run off the board, so they get a margin of kMaxReach cells on each side
    // instead of the board's limits.
    const auto inReach = [this](IntVec2 c) {
        return c.x >= -kMaxReach && c.y >= -kMaxReach && c.x < boardSize.x + kMaxReach &&
               c.y < boardSize.y + kMaxReach;
    };
    if (boardSize.x < 2 || boardSize.y < 2 || boardSize.x > kMaxBoardSide || boardSize.y > kMaxBoardSide)
        return {"/boardSize", "expected 2 to " + std::to_string(kMaxBoardSide) + " cells a side"};
    if (entrances.empty() || entrances.size() > size_t(kMaxEntrances))
        return {"/entrances", "expected 1 to " + std::to_string(kMaxEntrances) + " entrances"};
    for (size_t i = 0; i < entrances.size(); ++i) {
        const Entrance& e = entrances[i];
        if (e.color == Common::ColorType::Unknown) return {at("entrances", i, "color"), "expected a colour"};
        // Compares with earlier entrances only, so of two that share a colour the later one is
        // reported.
        for (size_t j = 0; j < i; ++j)
            if (entrances[j].color == e.color)
                return {at("entrances", i, "color"), "expected a colour of its own"};
        if (e.busCount < 1 || e.busCount > kMaxBusCount)
            return {at("entrances", i, "busCount"), "expected 1 to " + std::to_string(kMaxBusCount)};
        // These two size checks must stay ahead of the route check, which reads ramp.back() and
        // exit[1].
        if (e.ramp.size() < 3) return {at("entrances", i, "ramp"), "expected at least 3 cells"};
        if (e.exit.size() < 3) return {at("entrances", i, "exit"), "expected at least 3 cells"};
        for (const auto& [name, cells] : {std::pair{"ramp", &e.ramp}, std::pair{"exit", &e.exit}}) {
            if (const int k = firstBreak(*cells); k >= 0)
                return {at("entrances", i, name) + "/" + std::to_string(k),
                        "expected a neighbour of the cell before"};
            for (size_t k = 0; k < cells->size(); ++k)
                if (!inReach((*cells)[k]))
                    return {at("entrances", i, name) + "/" + std::to_string(k),
                            "expected within " + std::to_string(kMaxReach) + " cells of the board"};
        }
        // A ramp comes in from outside and touches the board with its last cell alone: on a 4 by 4
        // board (-2,1), (-1,1), (0,1) passes, and a ramp ending at (-1,1) is refused.
        for (size_t k = 0; k < e.ramp.size(); ++k)
            if (onBoard(e.ramp[k]) != (k + 1 == e.ramp.size()))
                return {at("entrances", i, "ramp") + "/" + std::to_string(k),
                        "expected off the board but for the last cell, the entrance cell on it"};
        // An exit is the reverse, starting on the board and leaving it at once: (3,1), (4,1),
        // (5,1) on the same board.
        for (size_t k = 0; k < e.exit.size(); ++k)
            if (onBoard(e.exit[k]) != (k == 0))
                return {at("entrances", i, "exit") + "/" + std::to_string(k),
                        "expected on the board for the first cell only"};
        // The route ends on the exit's second cell, the first one off the board. With the ramp and
        // exit above it runs from (0,1) to (4,1).
        if (e.route.size() < 2 || e.route.front() != e.ramp.back() || e.route.back() != e.exit[1])
            return {at("entrances", i, "route"), "expected the entrance cell first and the exit cell last"};
        if (const int k = firstBreak(e.route); k >= 0)
            return {at("entrances", i, "route") + "/" + std::to_string(k),
                    "expected a neighbour of the cell before"};
        // Stops one short, because the last route cell is off the board by the check above.
        for (size_t k = 0; k + 1 < e.route.size(); ++k)
            if (!onBoard(e.route[k]))
                return {at("entrances", i, "route") + "/" + std::to_string(k), "expected on the board"};
    }
    for (size_t i = 0; i < stopSigns.size(); ++i) {
        if (!onBoard(stopSigns[i].cell)) return {at("stopSigns", i, "cell"), "expected on the board"};
        // Accepts just (1,0), (-1,0), (0,1) and (0,-1); layOut() turns the sign by this vector,
        // and zero would give no direction.
        if (!neighbours(stopSigns[i].facing, IntVec2{}))
            return {at("stopSigns", i, "facing"), "expected a grid direction"};
    }
    for (size_t i = 0; i < busStops.size(); ++i) {
        const BusStop& s = busStops[i];
        if (!onBoard(s.cell)) return {at("busStops", i, "cell"), "expected on the board"};
        // This also refuses an Unknown colour, since no entrance that got this far has one.
        if (std::none_of(entrances.begin(), entrances.end(),
                         [&s](const Entrance& e) { return e.color == s.color; }))
            return {at("busStops", i, "color"), "expected the colour of an entrance"};
        if (s.waiting < 0 || s.waiting > kMaxWaiting)
            return {at("busStops", i, "waiting"), "expected 0 to " + std::to_string(kMaxWaiting)};
    }
    return {};
}

void CarRoadLevelRecord::onLoaded() {
    const RecordFault fault = layout.findFault();
    if (!fault) return;
    const std::string file =
        resourcePath().empty() ? std::string("(unnamed record)") : engine::contentFileName(resourcePath());
    // The message joins the file, the field path and the reason, so a bad colour reads as
    // "/fields/layout/entrances/0/color: expected a colour".
    engine::Log::error(
        file + ": /fields/layout" + fault.path + ": " + fault.reason + "; the layout is refused", this);
    // The faulty data is dropped so that nothing can build from it, and the mark tells
    // initialize() that the error has been reported.
    layout = CarRoadLayout{};
    rejected = true;
}

void CarRoadTestLayout::initialize() {
    auto* level = getComponentInParent<RoadSortLevel>(true);
    const CarRoadLevelRecord* loaded = record.get();
    if (!level || !loaded) {
        engine::Log::error("CarRoadTestLayout: no record \"" + record.path() + "\" or no level", this);
        return;
    }
    // A refused record was reported with its file and field when it was loaded.
    if (loaded->rejected) return;
    layOut(*level, loaded->layout);
}

void CarRoadTestLayout::layOut(RoadSortLevel& level, const CarRoadLayout& layout) {
    // layOut() takes any layout, not just one from a record, so it checks for itself and builds
    // nothing from a faulty one.
    if (layout.findFault()) return;
    engine::Transform* root = &level.transform();
    auto* grid = PrefabUtils::newGameObjectWithComponent<RoadSortGrid>(root, "Grid");
    grid->gridWidth = layout.boardSize.x;
    grid->gridHeight = layout.boardSize.y;
    // One unit per cell and no gap, which the fixed tile size, sign offset and queue offsets rely
    // on.
    grid->cellSize = 1.0f;
    grid->gapSize = 0.0f;
    RoadSortBoard* board = makeTestBoard(level, grid, layout.boardSize);
    // The board's surface lies below the car roads, which the level stacks from just under the grid.
    board->transform().setPosition(grid->transform().position() + engine::Vector3{0.0f, kBoardDrop, 0.0f});
    const auto lane = flat("Car Road Lane", {0.45f, 0.47f, 0.52f, 1.0f});
    // Lays one lane block at the cell's centre, lowered to the tile depth. The 0.9 tile leaves a
    // narrow seam between neighbours.
    const auto tile = [&](IntVec2 cell) {
        engine::Vector3 p = grid->getWorldCellPosition(cell, true, true);
        p.y += kTileDepth;
        addBlock(root, "Lane", p, {kTileSize, kTileHeight, kTileSize}, lane);
    };

    for (size_t i = 0; i < layout.entrances.size(); ++i) {
        const CarRoadLayout::Entrance& record = layout.entrances[i];
        const std::string number = std::to_string(i + 1);
        // The exit is made first because the entrance needs a pointer to it.
        engine::GameObject* exitObject = PrefabUtils::newGameObject(root, "Car Exit " + number);
        auto* exit = exitObject->addComponent<CarExitPoint>();
        exit->board = board;
        exit->gridPathWaypoints = waypointsOn(*exitObject, grid, record.exit);
        engine::GameObject* object = PrefabUtils::newGameObject(root, "Car Entrance " + number);
        auto* entrance = object->addComponent<CarEntrancePoint>();
        entrance->board = board;
        entrance->exit = exit;
        entrance->colorType = record.color;
        entrance->busCount = record.busCount;
        entrance->gridPathWaypoints = waypointsOn(*object, grid, record.ramp);
        // Tiles cover only the cells off the board, so the ramp's last cell and the exit's first
        // are left out: a ramp of 3 cells gets 2 tiles.
        for (size_t k = 0; k + 1 < record.ramp.size(); ++k)
            tile(record.ramp[k]);
        for (size_t k = 1; k < record.exit.size(); ++k)
            tile(record.exit[k]);
    }

    const auto signMaterial = flat("Stop Sign", {0.85f, 0.15f, 0.15f, 1.0f});
    for (const CarRoadLayout::StopSign& record : layout.stopSigns) {
        engine::GameObject* object = PrefabUtils::newGameObject(root, "Stop Sign");
        auto* position = object->addComponent<Jam::GridPosition>();
        position->grid = grid;
        position->setCell(record.cell);
        auto* sign = object->addComponent<RoadStopSign>();
        sign->board = board;
        sign->position = position;
        // Grid y maps to world z, so a facing of (0,1) looks along positive z.
        object->transform().setRotation(
            engine::Quaternion::lookRotation({float(record.facing.x), 0.0f, float(record.facing.y)}));
        sign->generate();
        // The sign stands at the cell's corner on its right, facing the buses it stops.
        const engine::Vector3 side{float(record.facing.y) * 0.4f, 0.0f, float(-record.facing.x) * 0.4f};
        // The pole is a child of the root and takes world offsets: facing (0,1) gives a side of
        // (0.4, 0, 0). Half the height is added because the cube is centred on its position.
        addBlock(root, "Stop Sign Pole",
                 object->transform().position() + side + engine::Vector3{0, kSignHeight / 2, 0},
                 {0.08f, kSignHeight, 0.08f}, signMaterial);
    }

    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    // Without the pedestrian prefab the stops are still made, with empty queues.
    const engine::GameObject* pedestrianTemplate = refs ? refs->pedestrian.get() : nullptr;
    for (const CarRoadLayout::BusStop& record : layout.busStops) {
        engine::GameObject* object = PrefabUtils::newGameObject(root, "Bus Stop");
        auto* queue = object->addComponent<PedestrianQueue>();
        const engine::Vector3 centre = grid->getWorldCellPosition(record.cell, true, true);
        for (int k = 0; pedestrianTemplate && k < record.waiting; ++k) {
            engine::GameObject* made =
                PrefabUtils::instantiatePrefab(*pedestrianTemplate, &object->transform());
            // The line starts at z -0.3 and grows by 0.22 a head: three waiting stand at -0.3,
            // -0.08 and 0.14. The x offset of 0.62 is past the cell's edge at 0.5, clear of the
            // buses.
            made->transform().setPosition(centre +
                                          engine::Vector3{kQueueSide, 0.0f, kQueueSpacing * float(k) - 0.3f});
            // A prefab without the Pedestrian component is still placed and coloured but does not
            // join the queue.
            if (auto* pedestrian = made->getComponent<Pedestrian>()) {
                pedestrian->color = record.color;
                // Its body first, so the figure it shows takes the stop's colour.
                pedestrian->initializeBody();
                queue->pedestrians.emplace_back(pedestrian);
            }
            Common::ColorTypeHelper::setColor(*made, record.color);
        }
        auto* stop = PrefabUtils::newGameObjectWithComponent<PedestrianPickUpCellBehavior>(
            &object->transform(), "PedestrianPickUpCellBehavior");
        stop->board = board;
        stop->cell = record.cell;
        stop->color = record.color;
        stop->pedestrianQueue = queue;
    }

    addTestBoardCameraAndLight(level, board);
    // Comes last, so that whatever the level does with its new board finds the roads, signs and
    // stops already in place.
    level.setBoard(board);
}

// Path of the level template, as opposed to the record below: slot 1 is "level_1" here and
// "board_1" there.
std::string carRoadTestLevelPath(int number) {
    return "levels/car_road_tests/level_" + std::to_string(number);
}

std::string carRoadTestRecordPath(int number) {
    return "levels/car_road_tests/board_" + std::to_string(number);
}

void registerCarRoadTestLevels() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Slots count from 1 up to and including kCarRoadTestSlots. The lambda captures the number by
    // value, because it runs after the loop variable is gone.
    for (int number = 1; number <= kCarRoadTestSlots; ++number)
        engine::Resources::registerTemplateFactory(
            carRoadTestLevelPath(number),
            [number](engine::GameObject& root) { buildTemplate(root, number); });
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarRoadLevelRecord)
PP_TYPE_IMPL(RoadSort::CarRoadTestLayout)
