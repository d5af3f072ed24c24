/*
 * The queue and its stop refer to each other and share the spawn counts. The queue's initialize
 * totals the expected pedestrians, then creates the stop and gives it the queue and colour; the
 * stop's initialize needs that total to decide whether the path is too short. Later each spawn
 * runs from the queue's instantiateQueueObject through the stop to the pipe, which shows the
 * number left. Positions come from grid cells through cellCentre.
 */
#include "game/roadsort/levels/agents/PedestrianBusStop.h"

#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/util/PrefabUtils.h"
#include "game/util/RandomUtils.h"

namespace RoadSort {

namespace {

// Without a board or grid this gives the zero vector, so the difference of two centres is also
// zero; callers test its length before normalizing.
engine::Vector3 cellCentre(const GridPathProvider& provider, IntVec2 cell) {
    const RoadSortBoard* board = provider.board.get();
    const RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    return grid ? grid->getWorldCellPosition(board->convertBoardCoordToGridCoord(cell), true, true)
                : engine::Vector3{};
}

}  // namespace

void SpawnPipe::describe(engine::TypeBuilder<SpawnPipe>& t) {
    t.field("normal", &SpawnPipe::normal)
        .field("pipe", &SpawnPipe::pipe)
        .field("pipeHole", &SpawnPipe::pipeHole)
        .field("textCanvas", &SpawnPipe::textCanvas)
        .field("text", &SpawnPipe::text);
}

void SpawnPipe::handlePedestrianSpawned(int remaining) {
    if (engine::Transform* shown = pipe.get()) {
        // Captured on the first spawn from the x scale alone; the pipe is scaled uniformly from
        // then on.
        if (std::fabs(originalScale) < 1e-6f) originalScale = shown->localScale().x;
        const float popped = originalScale * RandomUtils::getRange(1.05f, 1.25f);
        // Each pop starts again from the original size and its target is computed from that size,
        // so growth does not add up. With an original scale of 1 the pipe ends between 1.05 and
        // 1.25, and the next spawn begins at 1 again.
        shown->setLocalScale(engine::Vector3{originalScale, originalScale, originalScale});
        engine::tween::scale(shown, popped, kPopSeconds).setEase(engine::Ease::OutElastic);
    }
    if (engine::Text* label = text.get()) label->setText(std::to_string(remaining));
    if (remaining <= 0) gameObject().setActive(false);
}

void PedestrianBusStopQueue::describe(engine::TypeBuilder<PedestrianBusStopQueue>& t) {
    t.field("color", &PedestrianBusStopQueue::color)
        .field("busStop", &PedestrianBusStopQueue::busStop)
        .field("carSpawnPoints", &PedestrianBusStopQueue::carSpawnPoints)
        .field("targetPedestrianCount", &PedestrianBusStopQueue::targetPedestrianCount);
}

void PedestrianBusStopQueue::initialize() {
    PathQueue::initialize();
    // Adds to whatever count the field already holds. Two points with 2 and 1 buses add 3 * 2 + 3
    // * 1 = 9; a negative bus count adds nothing.
    for (const auto& handle : carSpawnPoints)
        if (const CarEntrancePoint* point = handle.get())
            targetPedestrianCount += kPedestriansPerBus * std::max(0, point->busCount);
    auto* stop = PrefabUtils::newGameObjectWithComponent<PedestrianBusStop>(&transform(), "BusStop");
    // The stop's initialize reads queue and colour; without the queue both of its steps return
    // early.
    stop->queue = this;
    stop->color = color;
    busStop = stop;
}

bool PedestrianBusStopQueue::canSpawn() {
    // With a target of 9 the ninth spawn is allowed and a tenth is not; a target of 0 allows none.
    return spawnedPedestrianCount < targetPedestrianCount && PathQueue::canSpawn();
}

PathQueued* PedestrianBusStopQueue::instantiateQueueObject() {
    // Counted before the stop is told, because the stop subtracts this count from the target: with
    // a target of 9 the first spawn shows 8.
    ++spawnedPedestrianCount;
    if (PedestrianBusStop* stop = busStop.get()) stop->handlePedestrianSpawned(nullptr);
    return nullptr;
}

PathQueued* PedestrianBusStopQueue::getNextPedestrian() {
    if (queue.empty()) return nullptr;
    // A copy, so it stays valid after the entry is erased below.
    const PathQueuedWrapper front = queue.front();
    // On a path 10 units long a front object at 9.8 is 0.2 from the end and is taken; at 9.75 it
    // is exactly 0.25 away and stays. Those behind it are not looked at.
    if (pathLength - front.lastDistance >= kPickUpReach) return nullptr;
    queue.erase(queue.begin());
    return front.pathQueued.get();
}

void PedestrianBusStop::describe(engine::TypeBuilder<PedestrianBusStop>& t) {
    t.field("queue", &PedestrianBusStop::queue)
        .field("pickUp", &PedestrianBusStop::pickUp)
        .field("view", &PedestrianBusStop::view)
        .field("color", &PedestrianBusStop::color)
        .field("spawnPipe", &PedestrianBusStop::spawnPipe);
}

void PedestrianBusStop::initialize() {
    orientToEndOfQueue();
    createPath();
}

// Also run by generate, so the view and the pick-up cell are created only when missing, while
// their placement is worked out again each time.
void PedestrianBusStop::orientToEndOfQueue() {
    PedestrianBusStopQueue* q = queue.get();
    GridPathProvider* provider = q ? q->pathProvider.get() : nullptr;
    const std::vector<IntVec2>* cells = provider ? provider->waypoints() : nullptr;
    if (!cells || cells->empty()) return;
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!view && refs)
        if (const engine::GameObject* prefab = refs->busStopView.get())
            if (engine::GameObject* made = PrefabUtils::instantiatePrefab(*prefab, &transform()))
                view = made->getComponent<PedestrianBusStopView>();

    const IntVec2 last = cells->back();
    // The stop's own forward direction serves when the path has one cell or its last two centres
    // coincide.
    engine::Vector3 dir = transform().forward();
    if (cells->size() >= 2) {
        const engine::Vector3 from = cellCentre(*provider, (*cells)[cells->size() - 2]);
        const engine::Vector3 delta = cellCentre(*provider, last) - from;
        if (delta.magnitude() > 1e-6f) dir = delta.normalized();
        if (view) view->transform().setRotation(engine::Quaternion::lookRotation(dir));
    }
    if (view) {
        view->transform().setPosition(cellCentre(*provider, last));
        if (engine::Transform* pole = view->pole.get()) pole->setEulerAngles(kPoleEuler);
    }

    if (!pickUp)
        pickUp = PrefabUtils::newGameObjectWithComponent<PedestrianPickUpCellBehavior>(
            &transform(), "PedestrianPickUpCellBehavior");
    // World x steps the cell's x and world z steps its y. From last cell (4, 7) with direction (0,
    // 0, 1) the pick-up cell is (4, 8).
    const IntVec2 cell{last.x + int(dir.x), last.y + int(dir.z)};
    pickUp->board = provider->board;
    pickUp->cell = cell;
    pickUp->color = color;
    pickUp->transform().setPosition(cellCentre(*provider, cell));
}

void PedestrianBusStop::createPath() {
    PedestrianBusStopQueue* q = queue.get();
    GridPathProvider* source = q ? q->pathProvider.get() : nullptr;
    if (!source) return;
    engine::GameObject* strip = PrefabUtils::newGameObject(&q->transform(), "Obstacle");
    // The strip gets its own waypoints and provider, so expanding to the edges and keeping sharp
    // corners does not alter the path the queue itself follows.
    auto* waypoints = strip->addComponent<GridPathWaypoints>();
    if (const GridPathWaypoints* authored = source->gridPathWaypoints.get()) {
        waypoints->grid = authored->grid;
        waypoints->waypoints = authored->waypoints;
    }
    auto* provider = strip->addComponent<GridPathProvider>();
    provider->board = source->board;
    provider->gridPathWaypoints = waypoints;
    provider->expandToEdges = true;
    provider->roundCorners = false;
    auto* band = strip->addComponent<RoadSortObstacle>();
    band->pathProvider = provider;
    band->padding = kObstaclePadding;
    band->height = kObstacleHeight;
    obstacle = band;

    const std::vector<IntVec2>& cells = waypoints->waypoints;
    // A path needs two cells to have a length; with fewer the vertex path is not requested and the
    // length counts as 0.
    const float length = cells.size() >= 2 ? provider->getVertexPath().length() : 0.0f;
    // For 9 pedestrians the limit is 0.5 * 9 = 4.5 units: a path of 4 gets a pipe, one of exactly
    // 4.5 does not.
    if (length < kPathPerPedestrian * float(q->targetPedestrianCount)) {
        // The pipe takes its place from the first cell and its direction from the second.
        if (cells.size() < 2) return;
        const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
        const engine::GameObject* prefab = refs ? refs->spawnPipe.get() : nullptr;
        engine::GameObject* made = prefab ? PrefabUtils::instantiatePrefab(*prefab, &transform()) : nullptr;
        if (SpawnPipe* pipe = made ? made->getComponent<SpawnPipe>() : nullptr) {
            const engine::Vector3 at = cellCentre(*provider, cells[0]);
            pipe->transform().setPosition(at);
            const engine::Vector3 towards = cellCentre(*provider, cells[1]) - at;
            pipe->normal = towards.magnitude() > 1e-6f ? towards.normalized() : engine::Vector3{};
            spawnPipe = pipe;
        }
    }
    q->startOffsetDistance = 0.0f;
}

void PedestrianBusStop::handlePedestrianSpawned(PathQueued* pedestrian) {
    (void)pedestrian;
    const PedestrianBusStopQueue* q = queue.get();
    // A path long enough for its queue has no pipe, so there is no counter to update. Otherwise
    // the ninth spawn of 9 passes 0, which makes the pipe hide itself.
    if (SpawnPipe* pipe = spawnPipe.get(); pipe && q)
        pipe->handlePedestrianSpawned(q->targetPedestrianCount - q->spawnedPedestrianCount);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianBusStopView)
PP_TYPE_IMPL(RoadSort::SpawnPipe)
PP_TYPE_IMPL(RoadSort::PedestrianBusStopQueue)
PP_TYPE_IMPL(RoadSort::PedestrianBusStop)
