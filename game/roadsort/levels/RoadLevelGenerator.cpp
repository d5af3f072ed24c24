/*
 * Builds a level's objects in a fixed order, because later steps look up what earlier ones
 * recorded. generate copies the layout, clears the previous level and lengthens road ends in the
 * working copy, then makes roads, cell visualizer, hint, waiting lines, goal manager and coins.
 * Roads append to parallel lists in Meta, where a waiting line finds its car spawner, group and
 * goal by road index. Objects that must go with the level are entered in Meta's containers, which
 * cleanup destroys. In gradual mode an iterator object is handed this generator and the record, to
 * continue from there.
 */
#include "game/roadsort/levels/RoadLevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/CarSwallower.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/GridPathProvider.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathBarrier.h"
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"
#include "game/roadsort/board/PedestrianPath.h"
#include "game/roadsort/levels/LevelGenerationIterator.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RoadPedestrianPickUpHint.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/roadsort/levels/agents/PedestrianEmotionMonitor.h"
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

constexpr float kPedestrianPathPadding = 0.1f;
constexpr float kPedestrianRadius = 0.4f;
constexpr float kPedestrianMaxSpawnDelay = 1.0f;
constexpr int kPedestrianMaxConcurrent = 100;
constexpr int kLocomotiveMaxConcurrent = 3;
constexpr float kBarrierSideOffset = 0.4f;

engine::GameObject* child(engine::Transform* parent, std::string name) {
    return PrefabUtils::newGameObject(parent, std::move(name));
}

// A drawable part on `object` over the given grid cells.
DrawablePath* addDrawablePart(engine::GameObject& object, RoadSortBoard* board, std::vector<IntVec2> cells,
                              bool touchable) {
    auto* waypoints = object.addComponent<GridPathWaypoints>();
    waypoints->grid = board->grid.get();
    waypoints->waypoints = std::move(cells);
    auto* part = object.addComponent<DrawablePath>();
    part->gridPathWaypoints = waypoints;
    part->board = board;
    // Only the two one-cell mid parts of a road are made with this on; the outer parts and waiting
    // lines pass false.
    part->registerTouch = touchable;
    return part;
}

template <class T>
T* addComponentOfType(engine::GameObject& object, const engine::TypeInfo* type) {
    // isA is tested before anything is added, so a type of the wrong kind leaves no stray
    // component on the object. A null or unsuitable type ends in a plain T.
    if (type && type->isA(engine::TypeRegistry::get<T>()))
        if (auto* made = dynamic_cast<T*>(object.addComponent(*type))) return made;
    return object.addComponent<T>();
}

}  // namespace

// Only these members are bound to stored fields. The visualizer classes and levelMeta are not, so
// they keep their defaults until code sets them.
void RoadLevelGenerator::describe(engine::TypeBuilder<RoadLevelGenerator>& t) {
    t.field("numberlink", &RoadLevelGenerator::numberlink)
        .field("board", &RoadLevelGenerator::board)
        .field("goalManager", &RoadLevelGenerator::goalManager)
        .field("carBodyTypes", &RoadLevelGenerator::carBodyTypes)
        .field("colorPalette", &RoadLevelGenerator::colorPalette)
        .field("maxPathPadding", &RoadLevelGenerator::maxPathPadding);
}

// Handles whose object is already gone are skipped, and the emptied list makes a second call do
// nothing. That matters because both a new generation and onDestroy end up here for the same
// record.
void RoadLevelGenerator::Meta::cleanup() {
    for (const auto& container : containers)
        if (engine::GameObject* object = container.get()) engine::destroy(object);
    containers.clear();
}

// The cast of an empty handle gives null, so a call made before the Cells object exists does
// nothing.
void RoadLevelGenerator::Meta::redrawBoardCells() {
    if (auto* visualizer = dynamic_cast<CellVisualizer*>(boardCellVisualizer.get()))
        visualizer->forceRedraw();
}

// With the flag on, the stored maxPathPadding is replaced by 10, not raised by it.
void RoadLevelGenerator::start() {
    const FeatureFlags* flags = FeatureFlags::Instance();
    if (flags && flags->recordingAd.enabled()) maxPathPadding = kRecordingAdPathPadding;
}

// Passing no layout makes generate ask the Numberlink source, so that source must be given the
// board's size first. Registration and board state are reset before new parts are made. generate
// does not store the record on the board, hence the assignment at the end. If generation fails,
// the return comes before the level's current board is changed.
std::shared_ptr<RoadLevelGenerator::Meta> RoadLevelGenerator::generateOnExistingBoard(bool gradual) {
    RoadSortBoard* target = findBoard();
    if (!target) {
        engine::Log::error("Skipping level generation. Cannot find board on scene.", this);
        return nullptr;
    }
    board = target;
    if (NumberlinkLevelGenerator* source = numberlink.get()) {
        source->width = target->boardWidth;
        source->height = target->boardHeight;
    }
    if (target->grid) target->grid->resetCellRegistration();
    target->reset();
    std::shared_ptr<Meta> meta = generate(nullptr, gradual);
    if (!meta) return nullptr;
    if (RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true)) level->setBoard(target);
    target->levelMeta = meta;
    return meta;
}

void RoadLevelGenerator::cleanupLastGeneratedLevel() {
    if (levelMeta) levelMeta->cleanup();
}

// Parent for the Goals and Cells objects: the enclosing level, else this object's parent, else
// this object, so the result is never null. The const_cast is there because a const method hands
// out a mutable transform.
engine::Transform* RoadLevelGenerator::levelTransform() const {
    if (RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true)) return &level->transform();
    return transform().parent() ? transform().parent() : const_cast<engine::Transform*>(&transform());
}

// An assigned board wins over the level's own. Since generate stores the board it finds, the
// search below is needed only while the handle is empty.
RoadSortBoard* RoadLevelGenerator::findBoard() const {
    if (board) return board.get();
    if (RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true))
        return level->getComponentInChildren<RoadSortBoard>(true);
    return nullptr;
}

Common::ColorType RoadLevelGenerator::colorForRoad(int index) {
    if (colorPalette.empty()) colorPalette = Common::ColorTypeHelper::getDefaultColorTypePalette();
    if (colorPalette.empty()) return Common::ColorType::Unknown;
    const int n = int(colorPalette.size());
    // Indices wrap round the palette: with five colours, road 7 gets entry 2. The added n covers
    // negative indices, because -1 % 5 is -1 in C++ and (-1 + 5) % 5 gives 4.
    return colorPalette[size_t(((index % n) + n) % n)];
}

std::shared_ptr<RoadLevelGenerator::Meta> RoadLevelGenerator::generate(const BoardLayoutDefinition* layout,
                                                                       bool gradual) {
    auto meta = std::make_shared<Meta>();
    // layout keeps the cells as given while modifiedLayout is lengthened; generatePath compares
    // the two to find where the added cells begin. A Numberlink layout serves as the working copy
    // itself and is cloned before anything changes it.
    if (layout) {
        meta->modifiedLayout = layout->clone();
        meta->layout = *layout;
    } else if (NumberlinkLevelGenerator* source = numberlink.get()) {
        meta->modifiedLayout = source->generateLevel();
        meta->layout = meta->modifiedLayout.clone();
    }
    // Comes before the board and source checks, so a null result from either still means that the
    // previous level's containers have been destroyed.
    cleanupLastGeneratedLevel();
    RoadSortBoard* target = findBoard();
    if (!target) {
        engine::Log::error("Skipping level generation. Cannot find board on scene.", this);
        return nullptr;
    }
    // The lengthening methods read the board member, not a parameter, so it must be set before the
    // first road end is extended.
    board = target;
    if (!layout && !numberlink) {
        engine::Log::error("RoadLevelGenerator: no layout and no Numberlink generator", this);
        return nullptr;
    }
    if (goalManager) goalManager->clearGoals();
    engine::GameObject* goals = child(levelTransform(), "Goals");
    meta->board = target;
    meta->containers.emplace_back(goals);
    meta->goalsContainer = goals;
    meta->goalManager = goalManager;
    // Set before anything is built: generatePedestrian files its record through levelMeta, and
    // handleGradualBoardChange redraws through it.
    levelMeta = meta;

    for (size_t i = 0; i < meta->modifiedLayout.paths.size(); ++i) {
        BoardLayoutDefinition::Path& road = meta->modifiedLayout.paths[i];
        // An end that may grow both ways goes through tryExtendPath, which picks one axis and is
        // capped by maxPathPadding. An end with a single direction grows by the whole padding on
        // that side, and one with neither stays as it is.
        for (bool atStart : {true, false}) {
            const bool h = atStart ? road.canExpandStartHorizontally : road.canExpandEndHorizontally;
            const bool v = atStart ? road.canExpandStartVertically : road.canExpandEndVertically;
            if (h && v)
                tryExtendPath(road, atStart, maxPathPadding);
            else if (h)
                tryExtendHorizontally(road.cells, atStart, kNoLimit);
            else if (v)
                tryExtendVertically(road.cells, atStart, kNoLimit);
        }
        // Later roads have their ends lengthened even in gradual mode; only the making of their
        // objects is put off.
        if (!gradual || i == 0) generatePath(*meta, road, int(i), false);
    }

    auto* cells = PrefabUtils::newGameObjectWithComponent<BoardCellVisualizer>(levelTransform(), "Cells");
    meta->containers.emplace_back(&cells->gameObject());
    meta->boardCellVisualizer = cells;

    // Made before the waiting lines, because generatePedestrian adds a tracker to the hint for
    // each line it builds.
    if (!meta->modifiedLayout.pedestrians.empty()) {
        auto* hint = PrefabUtils::newGameObjectWithComponent<RoadPedestrianPickUpHint>(
            &transform(), "RoadPedestrianPickUpHint");
        for (const auto& group : meta->pathGroups)
            hint->allPathGroups.emplace_back(dynamic_cast<DrawablePathGroup*>(group.get()));
        meta->containers.emplace_back(&hint->gameObject());
        meta->roadPedestrianPickUpHint = hint;
    }
    // Only the end at the line's first cell grows; the last cell stays where the layout has it.
    // Roads must come first, since each line looks up its road's car spawner.
    for (BoardLayoutDefinition::Pedestrian& pedestrian : meta->modifiedLayout.pedestrians) {
        tryExtendPath(pedestrian.path, true, kNoLimit);
        if (!gradual) generatePedestrian(*meta, pedestrian, false);
    }

    if (gradual) {
        auto* iterator = PrefabUtils::newGameObjectWithComponent<LevelGenerationIterator>(
            &transform(), "LevelGenerationIterator");
        iterator->generator = this;
        iterator->meta = meta;
        // Road 0 was built above, so the iterator goes on from 1, while no waiting line has been
        // built yet and lines start at 0.
        iterator->roadIndex = 1;
        iterator->pedestrianIndex = 0;
        meta->containers.emplace_back(&iterator->gameObject());
        target->generationIterator = iterator;
    }
    // A manager made here joins the containers and is destroyed with the level. One assigned
    // beforehand stays out of them and only has its goals cleared by the next generation.
    if (!goalManager) {
        goalManager =
            PrefabUtils::newGameObjectWithComponent<PathAgentGoalManager>(&transform(), "GoalManager");
        meta->containers.emplace_back(&goalManager->gameObject());
    }
    auto* coins = PrefabUtils::newGameObjectWithComponent<BoardCollectibleSpawner>(&transform(),
                                                                                   "BoardCollectibleSpawner");
    coins->board = target;
    auto* coinVisuals =
        PrefabUtils::newGameObjectWithComponent<BoardCoinVisualizer>(&transform(), "BoardCoinVisualizer");
    coinVisuals->spawner = coins;
    coinVisuals->forceInitialize();
    meta->containers.emplace_back(&coins->gameObject());
    meta->containers.emplace_back(&coinVisuals->gameObject());

    target->goalManager = goalManager;
    // Assigned a second time, because the handle copied before the roads were built was empty if
    // the manager has only just been made.
    meta->goalManager = goalManager;
    meta->collectibleSpawner = coins;
    meta->collectibleVisualizer = coinVisuals;
    return meta;
}

// path is the lengthened road, while the same index in meta.layout supplies the ends as given. A
// completed call appends one entry to each road list, so roads have to be built in index order for
// entry k to belong to road k.
void RoadLevelGenerator::generatePath(Meta& meta, const BoardLayoutDefinition::Path& path, int index,
                                      bool gradual) {
    RoadSortBoard* target = meta.board.get();
    if (!target || path.cells.empty() || index < 0 || size_t(index) >= meta.layout.paths.size() ||
        meta.layout.paths[size_t(index)].cells.empty())
        return;
    const std::vector<IntVec2>& original = meta.layout.paths[size_t(index)].cells;
    const IntVec2 s = original.front();
    const IntVec2 e = original.back();
    const std::vector<IntVec2> c = target->convertBoardCoordToGridCoord(path.cells);
    const IntVec2 sGrid = target->convertBoardCoordToGridCoord(s);
    const IntVec2 eGrid = target->convertBoardCoordToGridCoord(e);

    engine::GameObject* root = child(&transform(), "Path");
    // The root stays inactive until the references below are set, so that its components are
    // switched on together with their links in place.
    root->setActive(false);
    meta.containers.emplace_back(root);
    meta.solutionPaths.push_back(c);

    // The lengthening only adds cells before s and after e.
    const auto sAt = std::find(c.begin(), c.end(), sGrid);
    const auto eAt = std::find(c.rbegin(), c.rend(), eGrid);
    // Example in grid cells: a road given from (3,5) to (7,5) and lengthened to run from (1,5) to
    // (8,5) yields startCells (1,5), (2,5), (3,5) and endCells (7,5), (8,5). If a given end is not
    // found, its part shrinks to the path's first or last cell.
    std::vector<IntVec2> startCells(c.begin(), sAt == c.end() ? c.begin() + 1 : sAt + 1);
    // base() of a reverse iterator points one past its element, so the minus one makes endCells
    // begin with e itself.
    std::vector<IntVec2> endCells(eAt == c.rend() ? c.end() - 1 : eAt.base() - 1, c.end());

    engine::Transform* parent = &root->transform();
    // The given ends are each covered twice, by an outer part and by a one-cell mid part. Touch is
    // registered on the mid parts alone, so the added cells do not respond to it.
    std::vector<DrawablePath*> parts{
        addDrawablePart(*child(parent, "DrawablePath-Start"), target, startCells, false),
        addDrawablePart(*child(parent, "DrawablePath-MidStart"), target, {sGrid}, true),
        addDrawablePart(*child(parent, "DrawablePath-MidEnd"), target, {eGrid}, true),
        addDrawablePart(*child(parent, "DrawablePath-End"), target, endCells, false)};
    auto* group = PrefabUtils::newGameObjectWithComponent<DrawablePathGroup>(parent, "Group");
    group->board = target;
    group->solutionPath = c;
    for (DrawablePath* part : parts)
        group->drawablePaths.emplace_back(part);
    meta.pathGroups.emplace_back(group);
    // Parts that already hold these cells have to give them up before the new parts are
    // initialised further down.
    if (gradual) {
        std::vector<IntVec2> changed = startCells;
        changed.push_back(sGrid);
        changed.push_back(eGrid);
        changed.insert(changed.end(), endCells.begin(), endCells.end());
        handleGradualBoardChange(changed);
    }

    const Common::ColorType color = colorForRoad(index);
    const CarBodyType vehicle =
        size_t(index) < carBodyTypes.size() ? carBodyTypes[size_t(index)] : CarBodyType::Van;
    const CarBody* body = CarBody::getPrefab(vehicle);

    // The class is chosen in order: the generator's override, then the one the car body names,
    // then plain PathVisualizer when neither supplies one.
    engine::GameObject* visualizerObject = child(parent, "PathVisualizer");
    auto* visualizer =
        addComponentOfType<PathVisualizer>(*visualizerObject, pathVisualizerType ? pathVisualizerType
                                                              : body ? body->getPathVisualizerType()
                                                                     : nullptr);
    visualizer->paths = group;
    visualizer->board = target;
    visualizer->colorType = color;

    auto* spawner = PrefabUtils::newGameObjectWithComponent<CarSpawner>(parent, "PathAgentSpawner");
    spawner->board = target;
    meta.agentSpawners.emplace_back(spawner);
    // The curve setting is copied and the parts are initialised before monitorPath, so the spawner
    // begins watching a group that is already complete.
    spawner->moreCurvedPath = visualizer->isMoreCurvedPath();
    for (DrawablePath* part : parts)
        part->initialize();
    spawner->monitorPath(group);

    const engine::TypeInfo* carType =
        size_t(index) < carVisualizers.size() ? carVisualizers[size_t(index)] : nullptr;
    auto* cars = addComponentOfType<CarVisualizer>(*visualizerObject, carType);
    meta.agentVisualizers.emplace_back(cars);
    cars->bodyType = vehicle;
    if (vehicle == CarBodyType::Locomotive) spawner->maxConcurrentAgents = kLocomotiveMaxConcurrent;
    // A radius or padding close to zero leaves the spawner's own value in place. The radius must
    // exceed 0.001, but padding is tested by absolute value, so -0.2 is taken over. The delay is
    // copied as it stands, zero included.
    if (body) {
        if (body->agentRadius > 0.001f) spawner->agentRadius = body->agentRadius;
        spawner->spawnDelayWhenMaxAgentsSpawned = body->spawnDelayWhenMaxAgentsSpawned;
        if (std::abs(body->pathPadding) > 0.001f) spawner->pathPadding = body->pathPadding;
    }
    spawner->agentVisualizer = cars;

    // Spawner, swallower and car visualizer refer to one another, so their links are completed
    // before the root is activated.
    auto* swallower = spawner->gameObject().addComponent<CarSwallower>();
    swallower->agentVisualizer = cars;
    swallower->spawner = spawner;
    spawner->swallower = swallower;
    meta.agentSwallowers.emplace_back(swallower);
    cars->spawner = spawner;
    cars->color = color;

    root->setActive(true);
    // The goal normally sits on the shared Goals object and not under this road's root; the root
    // takes it only when no such object is recorded.
    engine::GameObject* goals = meta.goalsContainer ? meta.goalsContainer.get() : root;
    auto* goal = goals->addComponent<ConnectGroupGoal>();
    goal->group = group;
    meta.pathGoals.emplace_back(goal);
    spawner->pathGoal = goal;
    meta.pathVisualizers.emplace_back(visualizer);
}

// Depends on road k being built already: its car spawner supplies the line's colour and receives
// the pick-up goal. An index outside the list, or an empty line, ends the build early.
void RoadLevelGenerator::generatePedestrian(Meta& meta, const BoardLayoutDefinition::Pedestrian& pedestrian,
                                            bool gradual) {
    RoadSortBoard* target = meta.board.get();
    if (!target) return;
    const int k = pedestrian.pickUpPathIndex;
    engine::GameObject* root = child(&transform(), "Path");
    meta.containers.emplace_back(root);
    engine::GameObject* lineObject = child(&root->transform(), "DrawablePath-Pedestrians");
    auto* carSpawner = k >= 0 && size_t(k) < meta.agentSpawners.size()
                           ? dynamic_cast<CarSpawner*>(meta.agentSpawners[size_t(k)].get())
                           : nullptr;
    // The root is in the containers by now, so the objects made up to here are still destroyed
    // with the level.
    if (!carSpawner || pedestrian.path.cells.empty()) return;

    // Taken from the road's car visualizer, so the waiting pedestrians match the cars that pick
    // them up.
    const Common::ColorType color =
        carSpawner->agentVisualizer ? carSpawner->agentVisualizer->color : Common::ColorType::Unknown;
    const std::vector<IntVec2> line = target->convertBoardCoordToGridCoord(pedestrian.path.cells);
    if (gradual) handleGradualBoardChange(line);
    DrawablePath* part = addDrawablePart(*lineObject, target, line, false);
    auto* lineGroup = lineObject->addComponent<DrawablePathGroup>();
    lineGroup->board = target;
    lineGroup->drawablePaths.emplace_back(part);
    lineGroup->solutionPath = line;

    engine::Transform* parent = &root->transform();
    auto* lineVisualizer = addComponentOfType<PathVisualizer>(
        *child(parent, "PathVisualizer"), pedestrianPathVisualizerType
                                              ? pedestrianPathVisualizerType
                                              : &engine::TypeRegistry::get<BusStopPathVisualizer>());
    lineVisualizer->paths = lineGroup;
    lineVisualizer->board = target;
    lineVisualizer->colorType = color;

    auto* walkway = PrefabUtils::newGameObjectWithComponent<PedestrianPath>(parent, "PedestrianPath");
    walkway->path = line;
    walkway->grid = target->grid.get();

    auto* spawner = PrefabUtils::newGameObjectWithComponent<PathAgentSpawner>(parent, "PathAgentSpawner");
    spawner->maxSpawnDelay = kPedestrianMaxSpawnDelay;
    spawner->board = target;
    spawner->pathPadding = kPedestrianPathPadding;
    spawner->agentRadius = kPedestrianRadius;
    part->initialize();
    spawner->monitorPath(lineGroup);
    auto* walkers =
        PrefabUtils::newGameObjectWithComponent<PedestrianVisualizer>(parent, "PedestrianVisualizer");
    spawner->agentVisualizer = walkers;
    spawner->maxConcurrentAgents = kPedestrianMaxConcurrent;

    auto* swallower = spawner->gameObject().addComponent<PedestrianCarPickupSwallower>();
    spawner->swallower = swallower;
    swallower->pickUpCells =
        target->convertBoardCoordToGridCoord(BoardLayoutDefinition::getPedestrianPickUpCells(pedestrian));
    swallower->spawner = spawner;
    swallower->carSpawner = carSpawner;
    walkers->spawner = spawner;
    walkers->color = color;
    root->setActive(true);

    // No further bounds check is needed. generatePath appends the group before the spawner and the
    // goal after it with no return in between, so a spawner found at k means that pathGroups and
    // pathGoals have entry k too.
    auto* road = dynamic_cast<DrawablePathGroup*>(meta.pathGroups[size_t(k)].get());
    auto* goal = root->addComponent<PickingUpPedestriansGoal>();
    goal->group = road;
    // The same cells the swallower uses, so that picking up and the goal agree on where it
    // happens.
    goal->pickUpCells = swallower->pickUpCells;
    // The pick-up goal takes the connection goal's place on the car spawner and in the record. The
    // ConnectGroupGoal component itself stays on its object.
    carSpawner->pathGoal = goal;
    meta.pathGoals[size_t(k)] = goal;
    auto* monitor = root->addComponent<PedestrianEmotionMonitor>();
    monitor->pedestrianSpawner = spawner;
    monitor->pickingUpGoal = goal;

    if (RoadPedestrianPickUpHint* hint = meta.roadPedestrianPickUpHint.get())
        hint->pedestrianTrackers.push_back({color, road, spawner, goal, lineVisualizer});

    auto* provider = root->addComponent<GridPathProvider>();
    provider->gridPathWaypoints = part->gridPathWaypoints;
    provider->board = target;
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    // Both barriers of a line share one provider and differ in side and drawBack. Without the
    // references a barrier keeps whatever line prefab it was made with.
    auto addBarrier = [&](const char* name, float sideOffset, bool drawBack) {
        auto* barrier = PrefabUtils::newGameObjectWithComponent<PathBarrier>(parent, name);
        barrier->pathProvider = provider;
        barrier->sideOffset = sideOffset;
        barrier->color = Common::ColorType::Yellow;
        if (refs) barrier->linePrefab = refs->barrier;
        barrier->drawBack = drawBack;
        return barrier;
    };
    PedestrianMeta record;
    // A one-cell line gets a single barrier at +0.4. A longer one gets a barrier on each side, at
    // +0.4 and -0.4, and only the first of the two has drawBack set.
    if (line.size() == 1) {
        record.barriers.emplace_back(addBarrier("Barrier", kBarrierSideOffset, false));
    } else {
        record.barriers.emplace_back(addBarrier("LeftBarrier", kBarrierSideOffset, true));
        record.barriers.emplace_back(addBarrier("RightBarrier", -kBarrierSideOffset, false));
    }
    record.pickUpPathIndex = k;
    record.path = lineGroup;
    record.spawner = spawner;
    record.swallower = swallower;
    record.pathVisualizer = lineVisualizer;
    record.agentVisualizer = walkers;
    record.pedestrianPath = walkway;
    record.emotionMonitor = monitor;
    // generate has already pointed levelMeta at the record being built, so the entry lands beside
    // the road lists it indexes.
    if (levelMeta) levelMeta->pedestrians.push_back(record);
}

// Equal x in the two cells nearest the end means that the path runs along y there, so growing
// along y goes straight on. (2,0) followed by (2,1) gives true; (0,3) followed by (1,3) gives
// false. A single cell has no direction and counts as vertical.
bool RoadLevelGenerator::isMoreNaturalToMoveVerticallyFirst(const BoardLayoutDefinition::Path& path,
                                                            bool startOrEnd) {
    const auto& c = path.cells;
    if (c.size() < 2) return true;
    return startOrEnd ? c[0].x == c[1].x : c[c.size() - 1].x == c[c.size() - 2].x;
}

// The second axis is tried only when the end lies on no border of the first. On a board five cells
// wide, a road ending (1,0), (2,0) tries x first, fails because 2 is neither 0 nor 4, then grows
// along y to (2,-1). True means that a border was found, even if no cell could be added.
bool RoadLevelGenerator::tryExtendPath(BoardLayoutDefinition::Path& path, bool startOrEnd,
                                       int maxPadding) const {
    if (isMoreNaturalToMoveVerticallyFirst(path, startOrEnd))
        return tryExtendVertically(path.cells, startOrEnd, maxPadding) ||
               tryExtendHorizontally(path.cells, startOrEnd, maxPadding);
    return tryExtendHorizontally(path.cells, startOrEnd, maxPadding) ||
           tryExtendVertically(path.cells, startOrEnd, maxPadding);
}

namespace {

// Grows the chosen end k = 1 … n cells along `step`, stopping before a cell the path already holds.
void growEnd(std::vector<IntVec2>& cells, bool startOrEnd, IntVec2 step, int n) {
    // A copy, not a reference, because inserting moves the vector's elements and each step is
    // counted from this first end. From (0,2) with step (-1,0) and n = 3, inserting at the front
    // gives (-3,2), (-2,2), (-1,2), (0,2), so the path stays in order.
    const IntVec2 e = startOrEnd ? cells.front() : cells.back();
    for (int k = 1; k <= n; ++k) {
        const IntVec2 next{e.x + step.x * k, e.y + step.y * k};
        // Growth ends here instead of skipping the cell, which keeps the path free of gaps and
        // repeated cells.
        if (std::find(cells.begin(), cells.end(), next) != cells.end()) break;
        if (startOrEnd)
            cells.insert(cells.begin(), next);
        else
            cells.push_back(next);
    }
}

// Padding 5 with limit 3 gives 3, padding 2 with limit 3 gives 2, and limit -1 gives the full
// padding. A limit of 0 adds nothing.
int growthCount(int padding, int maxPadding) {
    return maxPadding >= 0 && maxPadding <= padding ? maxPadding : padding;
}

}  // namespace

// Works in board coordinates, so added cells lie outside 0 to boardWidth - 1 and are converted to
// grid cells only when the road is built. The left border is tested first, so on a board one cell
// wide the end grows to the left only.
bool RoadLevelGenerator::tryExtendHorizontally(std::vector<IntVec2>& cells, bool startOrEnd,
                                               int maxPadding) const {
    const RoadSortBoard* target = board.get();
    if (!target || cells.empty()) return false;
    const IntVec2 e = startOrEnd ? cells.front() : cells.back();
    if (e.x == 0) {
        growEnd(cells, startOrEnd, {-1, 0},
                growthCount(target->getGridOriginPaddingOnSegment().x, maxPadding));
        return true;
    }
    if (e.x == target->boardWidth - 1) {
        growEnd(cells, startOrEnd, {1, 0}, growthCount(target->getGridEndPaddingOnSegment().x, maxPadding));
        return true;
    }
    return false;
}

// Follows the same rules along y: with a height of 6, an end at y = 0 grows to -1 and beyond, and
// one at y = 5 to 6 and beyond, each by the padding of its own side.
bool RoadLevelGenerator::tryExtendVertically(std::vector<IntVec2>& cells, bool startOrEnd,
                                             int maxPadding) const {
    const RoadSortBoard* target = board.get();
    if (!target || cells.empty()) return false;
    const IntVec2 e = startOrEnd ? cells.front() : cells.back();
    if (e.y == 0) {
        growEnd(cells, startOrEnd, {0, -1},
                growthCount(target->getGridOriginPaddingOnSegment().y, maxPadding));
        return true;
    }
    if (e.y == target->boardHeight - 1) {
        growEnd(cells, startOrEnd, {0, 1}, growthCount(target->getGridEndPaddingOnSegment().y, maxPadding));
        return true;
    }
    return false;
}

// Expects grid cells, which both callers here pass after converting. The redraw comes last, once
// the parts have cleared their cells, and runs even if no part held one; without a board or grid
// nothing happens.
void RoadLevelGenerator::handleGradualBoardChange(const std::vector<IntVec2>& changedCells) {
    RoadSortBoard* target = board.get();
    if (!target || !target->grid) return;
    for (IntVec2 cell : changedCells)
        if (auto parts = target->grid->getCellComponents<DrawablePath>(cell))
            for (DrawablePath* part : *parts)
                part->clearCell(cell);
    if (levelMeta) levelMeta->redrawBoardCells();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadLevelGenerator)
