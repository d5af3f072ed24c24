/*
 * Builds road-sorting test levels from numbered board records. Registration ties a template
 * factory to each slot's path; the factory puts only a skeleton on the root, and
 * TestBoardLayout::initialize checks the record and calls layOut when an instance starts. layOut
 * makes the grid and the board, then the roads, then the walkways, and last the goals, light and
 * camera. The order matters: roads need an initialised grid, and walkways look up the spawner,
 * group and goal of the road they belong to by its index. The shared Meta collects the parts on
 * the way and ends up on the board.
 */
#include "game/roadsort/levels/RoadSortTestBoards.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/InputManager.h"
#include "game/roadsort/board/CarSwallower.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/GoalBasedAction.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/PathAgentGoalManager.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

// The primitive plane is 10 x 10 units; a tenth of it is one cell once the board is scaled to its cells.
constexpr float kPlaneToCell = 0.1f;
// Just below the roads, whose bands are swept through the cell centres.
constexpr float kSurfaceDepth = -0.08f;
// The board's body under its surface, deep enough to hold a car rising out of its tunnel at a road's
// start (it starts PathAgentSpawner::kTunnelDepth below its height, nose up) or diving in at its end, so
// no car shows under the board's edge.
constexpr float kBodyDepth = CarSpawner::kTunnelDepth + 1.0f;
// Just under the surface, so the two never fight over the same depth.
constexpr float kBodyGap = 0.01f;
// The body reaches a little past the surface's edge on every side: a car diving in at an edge cell keeps
// its trim and outline, which stand out past its road's band, inside it.
constexpr float kBodyFootprint = 1.08f;
// The tiles that mark where each road starts and ends.
constexpr float kEndTileSize = 0.8f;
constexpr float kEndTileHeight = 0.04f;
// Feeds both the spawner's total and its limit at initialization, so the two stay equal for a
// walkway.
constexpr int kPedestriansPerWalkway = 2;
constexpr float kCameraPadding = 6.0f;

// Indexed by road number modulo the table size, so with eight colours the ninth road (index 8) is
// Red again. Walkways look up the colour of the road that serves them, which keeps walkers and
// cars matching; both lookups must use the same table and rule.
constexpr Common::ColorType kRoadColors[] = {
    Common::ColorType::Red,    Common::ColorType::Blue,   Common::ColorType::Yellow, Common::ColorType::Green,
    Common::ColorType::Purple, Common::ColorType::Orange, Common::ColorType::Cyan,   Common::ColorType::Pink};

// Empty when the layout can be laid out; else the field that is wrong with it and why. A test board is a
// sound layout (BoardLayoutDefinition::findFault) with at least one road, each of two cells or more.
std::string findLayoutFault(const BoardLayoutDefinition& layout) {
    if (const RecordFault fault = layout.findFault()) return fault.path + ": " + fault.reason;
    if (layout.paths.empty()) return "/paths: expected at least one road";
    // makeRoad takes front() and back() of a road as its two ends, so an empty list must never
    // reach it, and one cell would put both ends in the same place. The index in the message
    // counts from 0: a short second road gives "/paths/1/cells", though its objects are named with
    // 2.
    for (size_t i = 0; i < layout.paths.size(); ++i)
        if (layout.paths[i].cells.size() < 2)
            return "/paths/" + std::to_string(i) + "/cells: expected at least 2 cells";
    return {};
}

std::shared_ptr<engine::Material> flatMaterial(const char* name, engine::Color color) {
    auto material = engine::Material::create("Standard", name);
    material->setColor(color);
    return material;
}

// The mesh is the engine's shared primitive, so callers size a shape through the returned object's
// transform and must not edit the mesh itself.
engine::GameObject* addShape(engine::Transform* parent, const std::string& name, engine::PrimitiveType type,
                             const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* object = PrefabUtils::newGameObject(parent, name);
    object->addComponent<engine::MeshFilter>()->setSharedMesh(engine::primitives::shared(type));
    object->addComponent<engine::MeshRenderer>()->setSharedMaterials({material});
    return object;
}

// The grid must already have its width, height, cell size and gap, because it is initialised in
// here; size has to agree with the grid's own. The surface and body are children of the board, so
// their positions and scales below are in the board's local space.
RoadSortBoard* makeBoard(RoadSortLevel& level, RoadSortGrid* grid, IntVec2 size) {
    auto* board = PrefabUtils::newGameObjectWithComponent<RoadSortBoard>(&level.transform(), "Board");
    board->grid = grid;
    board->boardWidth = size.x;
    board->boardHeight = size.y;
    engine::GameObject* surface = addShape(&board->transform(), "Surface", engine::PrimitiveType::Plane,
                                           flatMaterial("Road Board", {0.55f, 0.78f, 0.42f, 1.0f}));
    surface->transform().setLocalPosition({0.0f, kSurfaceDepth, 0.0f});
    surface->transform().setLocalScale({kPlaneToCell, 1.0f, kPlaneToCell});
    engine::GameObject* body = addShape(&board->transform(), "Body", engine::PrimitiveType::Cube,
                                        flatMaterial("Road Board Body", {0.36f, 0.55f, 0.3f, 1.0f}));
    // The cube is centred on its origin, so half its depth is taken off to pin the top face: it
    // sits at -0.08 - 0.01 = -0.09 whatever kBodyDepth is. A depth of 3, say, gives a centre at
    // -1.59 and a span from -3.09 to -0.09.
    body->transform().setLocalPosition({0.0f, kSurfaceDepth - kBodyGap - kBodyDepth / 2.0f, 0.0f});
    // The footprint is a factor, not a margin, so the overhang grows with the board: 8 percent of
    // a board 6 units wide is 0.48, or 0.24 on each side.
    body->transform().setLocalScale({kBodyFootprint, kBodyDepth, kBodyFootprint});
    board->generate();
    // The roads register on the grid's cells at once, so the grid and the board cannot wait for Loaded.
    grid->forceInitialize();
    board->forceInitialize();
    return board;
}

// Makes one stretch of road or walkway from grid cells, not board cells. The board must already
// have its grid, which is handed on to the waypoint list.
DrawablePath* makePart(engine::Transform* parent, RoadSortBoard* board, const char* name,
                       std::vector<IntVec2> waypoints, bool touchable) {
    engine::GameObject* object = PrefabUtils::newGameObject(parent, name);
    auto* waypointList = object->addComponent<GridPathWaypoints>();
    waypointList->grid = board->grid;
    waypointList->waypoints = std::move(waypoints);
    auto* part = object->addComponent<DrawablePath>();
    part->gridPathWaypoints = waypointList;
    part->board = board;
    part->registerTouch = touchable;
    // Called here instead of being left to the life cycle, and last, because the part registers on
    // the grid's cells at once and needs its waypoints, board and touch flag by then.
    part->initialize();
    return part;
}

// The four parts of a road under one "Path" container and its group; grid cells.
DrawablePathGroup* makeRoad(engine::Transform* parent, RoadSortBoard* board, const std::string& name,
                            const std::vector<IntVec2>& solution) {
    engine::GameObject* container = PrefabUtils::newGameObject(parent, name);
    engine::Transform* t = &container->transform();
    const IntVec2 first = solution.front();
    const IntVec2 last = solution.back();
    // Start and MidStart both sit on the first cell, MidEnd and End both on the last, and only the
    // two Mid parts take touches. For a solution (0,1), (1,1), (2,1) the parts hold (0,1), (0,1),
    // (2,1), (2,1); the cell between is known only through the group's solutionPath. The group
    // receives the parts in this order.
    DrawablePath* parts[] = {makePart(t, board, "DrawablePath-Start", {first}, false),
                             makePart(t, board, "DrawablePath-MidStart", {first}, true),
                             makePart(t, board, "DrawablePath-MidEnd", {last}, true),
                             makePart(t, board, "DrawablePath-End", {last}, false)};
    auto* group = PrefabUtils::newGameObjectWithComponent<DrawablePathGroup>(t, "Group");
    group->board = board;
    group->solutionPath = solution;
    for (DrawablePath* part : parts)
        group->drawablePaths.emplace_back(part);
    group->forceInitialize();
    return group;
}

void markEnds(engine::Transform* parent, RoadSortBoard* board, const std::vector<IntVec2>& solution,
              Common::ColorType color) {
    const auto material = flatMaterial("Road End", Common::ColorTypeHelper::getColor(color));
    for (IntVec2 cell : {solution.front(), solution.back()}) {
        engine::GameObject* tile = addShape(parent, "End Tile", engine::PrimitiveType::Cube, material);
        // This is a world position, so the tile is placed with setPosition although it has a
        // parent. Adding -0.08 + 0.02 = -0.06 to the height makes the tile stand on the surface,
        // from -0.08 up to -0.04, still under the cell centres the roads run through.
        engine::Vector3 at = board->grid->getWorldCellPosition(cell, true, true);
        at.y += kSurfaceDepth + kEndTileHeight / 2.0f;
        tile->transform().setPosition(at);
        tile->transform().setLocalScale({kEndTileSize, kEndTileHeight, kEndTileSize});
    }
}

// The definition and the controller share one target object. The controller has to hold the board,
// target and definition before forceInitialize, and be initialised before it is asked to focus.
void addCamera(RoadSortLevel& level, RoadSortBoard* board) {
    level.gameObject().addComponent<RoadCamera>();
    engine::GameObject* object = PrefabUtils::newGameObject(&level.transform(), "Board Camera");
    auto* definition = object->addComponent<CameraMultiTargetDefinition>();
    // The rig pulls the camera back until the padded span around the board's centre fills the view; the
    // orthographic size alone decides what is seen, the distance only keeps the board before the camera.
    definition->setPadding({kCameraPadding, kCameraPadding, kCameraPadding, kCameraPadding});
    engine::GameObject* target = PrefabUtils::newGameObject(&object->transform(), "Camera Target");
    definition->setCameraObject(target);
    auto* controller = object->addComponent<RoadBoardCameraController>();
    controller->board = board;
    controller->cameraObject = target;
    controller->cameraDefinition = definition;
    controller->forceInitialize();
    controller->focusOnBoard(board, 0.0f);
}

// A directional light shines the same everywhere, so only its rotation is set: 50 degrees about x
// and 24 about y, in world space.
void addLight(engine::Transform* parent) {
    engine::GameObject* object = PrefabUtils::newGameObject(parent, "Board Light");
    object->transform().setRotation(engine::Quaternion::euler(50.0f, 24.0f, 0.0f));
    auto* light = object->addComponent<engine::Light>();
    light->lightType = engine::LightType::Directional;
}

}  // namespace

// Opens makeBoard to other code-built levels. As in layOut, the caller sets up the grid first and
// passes the same size here.
RoadSortBoard* makeTestBoard(RoadSortLevel& level, RoadSortGrid* grid, IntVec2 size) {
    return makeBoard(level, grid, size);
}

void addTestBoardCameraAndLight(RoadSortLevel& level, RoadSortBoard* board) {
    addLight(&level.transform());
    addCamera(level, board);
}

namespace {

// Adds no grid or board; layOut makes those in the instance. The level and the layout component
// share the root, which is where initialize finds the level.
void buildTemplate(engine::GameObject& root, int number) {
    root.addComponent<RoadSortLevel>();
    PrefabUtils::newGameObjectWithComponent<Vimbel::InputManager>(&root.transform(), "Input");
    auto* layout = root.addComponent<TestBoardLayout>();
    layout->boardRecord = engine::AssetRef<RoadLevelDefinition>(testBoardRecordPath(number));
    layout->showHintAtStart = number == 1;
}

}  // namespace

// A level and its record are paired by number alone: slot 3 is level_3, laid out from board_3. The
// number is not checked here; registration uses 1 to kTestBoardSlots.
std::string testBoardLevelPath(int number) {
    return "levels/road_sort_tests/level_" + std::to_string(number);
}

std::string testBoardRecordPath(int number) {
    return "levels/road_sort_tests/board_" + std::to_string(number);
}

// All checks come before the first object is made, so a record that fails one leaves the level
// without grid, board or goals.
void TestBoardLayout::initialize() {
    auto* level = getComponentInParent<RoadSortLevel>(true);
    const RoadLevelDefinition* record = boardRecord.get();
    if (!level || !record) {
        engine::Log::error("TestBoardLayout: no board record \"" + boardRecord.path() + "\" or no level",
                           this);
        return;
    }
    // A refused record was reported with its file and field when it was loaded.
    if (record->rejected) return;
    if (const std::string fault = findLayoutFault(record->layout); !fault.empty()) {
        engine::Log::error("TestBoardLayout: " + boardRecord.path() + ": " + fault, this);
        return;
    }
    RoadSortBoard* board = layOut(*level, record->layout);
    if (board && showHintAtStart) board->showHint(false, 0.0f);
}

RoadSortBoard* TestBoardLayout::layOut(RoadSortLevel& level, const BoardLayoutDefinition& layout) {
    // Repeats the check made in initialize because this method is public and can be called with a
    // layout nobody has tested. Here the fault is not logged; the caller only sees nullptr.
    if (!findLayoutFault(layout).empty()) return nullptr;
    engine::Transform* root = &level.transform();
    auto* grid = PrefabUtils::newGameObjectWithComponent<RoadSortGrid>(root, "Grid");
    grid->gridWidth = layout.boardSize.x;
    grid->gridHeight = layout.boardSize.y;
    // With unit cells and no gap, one cell is one world unit. The tile size relies on it: 0.8
    // leaves a margin of 0.1 on each side of a cell. These fields must be set before makeBoard
    // initialises the grid.
    grid->cellSize = 1.0f;
    grid->gapSize = 0.0f;
    RoadSortBoard* board = makeBoard(level, grid, layout.boardSize);
    // The road lists in here run in parallel: entry i of groups, solutions, goals, visualizers,
    // spawners and swallowers belongs to road i. A new step in the road loop must not skip an
    // entry in one of them, or the walkway loop would pick the wrong road.
    auto meta = std::make_shared<RoadLevelGenerator::Meta>();

    auto* manager = board->goalManager.get();
    if (!manager) {
        manager = PrefabUtils::newGameObjectWithComponent<PathAgentGoalManager>(root, "GoalManager");
        board->goalManager = manager;
    }
    // A manager the board already had may hold goals, which would otherwise stand beside the one
    // added at the end.
    manager->clearGoals();
    engine::GameObject* goals = PrefabUtils::newGameObject(root, "Goals");
    auto* allRoads = goals->addComponent<AndGoal>();

    // Keeps the concrete spawner type, in the order of layout.paths, so that a walkway can reach
    // its road's cars by index.
    std::vector<CarSpawner*> carSpawners;
    for (size_t i = 0; i < layout.paths.size(); ++i) {
        // Records use board coordinates, while the parts, spawners and goals work in grid
        // coordinates. Cells are converted once, here and at the top of the walkway loop, and the
        // unconverted ones must not be passed on.
        const std::vector<IntVec2> solution = board->convertBoardCoordToGridCoord(layout.paths[i].cells);
        const std::string number = std::to_string(i + 1);
        const Common::ColorType color = kRoadColors[i % std::size(kRoadColors)];
        DrawablePathGroup* group = makeRoad(root, board, "Path " + number, solution);
        markEnds(root, board, solution, color);

        auto* view = PrefabUtils::newGameObjectWithComponent<PathVisualizer>(root, "PathVisualizer");
        view->paths = group;
        view->board = board;
        view->colorType = color;

        auto* spawner = PrefabUtils::newGameObjectWithComponent<CarSpawner>(root, "Cars " + number);
        spawner->board = board;
        // Cars start from the road's first cell alone, unlike walkers, whose spawner gets all the
        // cells of their walkway.
        spawner->cells = {solution.front()};
        spawner->maxConcurrentAgentsAtInitialization = 1;
        auto* visualizer =
            PrefabUtils::newGameObjectWithComponent<CarVisualizer>(root, "Car Visuals " + number);
        visualizer->color = color;
        visualizer->spawner = spawner;
        spawner->agentVisualizer = visualizer;
        auto* swallower = PrefabUtils::newGameObjectWithComponent<CarSwallower>(root, "Road End " + number);
        swallower->spawner = spawner;
        swallower->agentVisualizer = visualizer;
        spawner->swallower = swallower;
        // Comes after the spawner has its board, cells, visualizer and swallower, so that it
        // starts watching the road fully wired.
        spawner->monitorPath(group);

        // The plain goal of a road. The walkway loop may put a pick-up goal in its place, both on
        // the spawner and in meta, so it is not added to allRoads yet.
        auto* goal = goals->addComponent<ConnectGroupGoal>();
        goal->group = group;
        spawner->pathGoal = goal;
        carSpawners.push_back(spawner);

        meta->pathGroups.emplace_back(group);
        meta->solutionPaths.push_back(solution);
        meta->pathGoals.emplace_back(goal);
        meta->pathVisualizers.emplace_back(view);
        meta->agentSpawners.emplace_back(spawner);
        meta->agentSwallowers.emplace_back(swallower);
    }

    for (size_t i = 0; i < layout.pedestrians.size(); ++i) {
        const BoardLayoutDefinition::Pedestrian& walkwayRecord = layout.pedestrians[i];
        // Counts from 0 and must be a valid index into layout.paths: 1 means the road named "Path
        // 2". The same value picks the colour, car spawner, group and goal below.
        const size_t road = size_t(walkwayRecord.pickUpPathIndex);
        const std::vector<IntVec2> cells = board->convertBoardCoordToGridCoord(walkwayRecord.path.cells);
        // Worked out from the record, so the result is in board coordinates and needs its own
        // conversion on the next line.
        std::vector<IntVec2> pickUpCells = BoardLayoutDefinition::getPedestrianPickUpCells(walkwayRecord);
        pickUpCells = board->convertBoardCoordToGridCoord(pickUpCells);
        const std::string number = std::to_string(i + 1);
        const Common::ColorType color = kRoadColors[road % std::size(kRoadColors)];

        engine::GameObject* container = PrefabUtils::newGameObject(root, "Pedestrians " + number);
        // A walkway is a single part over all its cells and takes no touches, so it lies complete
        // from the start, where a road begins with only its end cells.
        DrawablePath* part =
            makePart(&container->transform(), board, "DrawablePath-Pedestrians", cells, false);
        auto* walkway =
            PrefabUtils::newGameObjectWithComponent<DrawablePathGroup>(&container->transform(), "Group");
        walkway->board = board;
        walkway->solutionPath = cells;
        walkway->drawablePaths.emplace_back(part);
        walkway->forceInitialize();

        auto* spawner = PrefabUtils::newGameObjectWithComponent<PedestrianSpawner>(root, "Walkers " + number);
        spawner->board = board;
        spawner->cells = cells;
        spawner->maxAgents = kPedestriansPerWalkway;
        spawner->maxConcurrentAgentsAtInitialization = kPedestriansPerWalkway;
        auto* visualizer =
            PrefabUtils::newGameObjectWithComponent<PedestrianVisualizer>(root, "Walker Visuals " + number);
        visualizer->color = color;
        visualizer->spawner = spawner;
        spawner->agentVisualizer = visualizer;
        auto* swallower =
            PrefabUtils::newGameObjectWithComponent<PedestrianCarPickupSwallower>(root, "Pick-Up " + number);
        swallower->spawner = spawner;
        // Ties the walkers to the cars of the road that serves them; the pick-up cells are the
        // same list the road's goal gets below.
        swallower->carSpawner = carSpawners[road];
        swallower->pickUpCells = pickUpCells;
        spawner->swallower = swallower;
        spawner->monitorPath(walkway);

        // The road that serves the walkway must also pass beside it.
        auto* pickUp = goals->addComponent<PickingUpPedestriansGoal>();
        // meta stores the group under a more general type, hence the cast; the road loop put a
        // DrawablePathGroup there.
        pickUp->group = dynamic_cast<DrawablePathGroup*>(meta->pathGroups[road].get());
        pickUp->pickUpCells = pickUpCells;
        carSpawners[road]->pathGoal = pickUp;
        // Replaces the road's connect goal and adds none, so the count stays one per road. With
        // three roads and a walkway on index 1, pathGoals becomes connect, pick-up, connect.
        meta->pathGoals[road] = pickUp;

        BoardPedestrianRecord pedestrians;
        pedestrians.pickUpPathIndex = int(road);
        pedestrians.path = walkway;
        pedestrians.spawner = spawner;
        pedestrians.swallower = swallower;
        pedestrians.agentVisualizer = visualizer;
        meta->pedestrians.push_back(pedestrians);
        meta->containers.emplace_back(container);
    }

    // Must follow both loops: it reads the goals from meta after the replacements, so a connect
    // goal that gave way to a pick-up goal is not asked for.
    for (const auto& goal : meta->pathGoals)
        allRoads->goals.emplace_back(dynamic_cast<PathAgentGoal*>(goal.get()));
    auto* complete = goals->addComponent<CompleteLevelGoalAction>();
    manager->addGoal({allRoads, {complete}});

    board->levelMeta = meta;
    addLight(root);
    addCamera(level, board);
    // Last, so that the level receives a board that already has its roads, goals, record and
    // camera.
    level.setBoard(board);
    return board;
}

void registerRoadSortTestBoards() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The number is captured by value because the factory runs after this loop has ended. No
    // record is read here; a slot whose record cannot be found is reported by initialize once its
    // level is created.
    for (int number = 1; number <= kTestBoardSlots; ++number)
        engine::Resources::registerTemplateFactory(
            testBoardLevelPath(number), [number](engine::GameObject& root) { buildTemplate(root, number); });
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::TestBoardLayout)
