/*
 * Turns touches into the road of one entrance and tells the level when that road or its buses are
 * complete. start settles the direction and the view, and initialize then builds the drawer, the
 * path and the car spawner. A touch passes through handleTouch and refuseTouch into the path,
 * whose listener leads to handlePathChanged; that redraws the road, sets the exit's gate and
 * informs the level. ignorePathChanges keeps the path edits made here from re-entering that
 * handler. Once the simulation runs, buses report back through handleCarExited.
 */
#include "game/roadsort/board/carroad/CarEntrancePoint.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/grid/paths/RoadGridUtils.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/carroad/Car.h"
#include "game/roadsort/board/carroad/CarExitPoint.h"
#include "game/roadsort/board/carroad/CarRoadColors.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/roadsort/board/carroad/PedestrianPickUpQueue.h"
#include "game/roadsort/board/carroad/RoadCarSpawner.h"
#include "game/util/PrefabUtils.h"
#include "game/util/RandomUtils.h"

namespace RoadSort {

void CarEntrancePointView::describe(engine::TypeBuilder<CarEntrancePointView>& t) {
    t.field("arrow", &CarEntrancePointView::arrow);
}

// Does nothing without an arrow, and tints just the first mesh renderer found under it.
void CarEntrancePointView::setColor(engine::Color color) {
    engine::GameObject* a = arrow.get();
    if (!a) return;
    if (auto* renderer = a->getComponentInChildren<engine::MeshRenderer>(true))
        CarRoadColors::tint(*renderer, CarRoadColors::darkened(color));
}

void CarEntrancePoint::describe(engine::TypeBuilder<CarEntrancePoint>& t) {
    t.field("board", &CarEntrancePoint::board)
        .field("direction", &CarEntrancePoint::direction)
        .field("gridPathWaypoints", &CarEntrancePoint::gridPathWaypoints)
        .field("exit", &CarEntrancePoint::exit)
        .field("view", &CarEntrancePoint::view)
        .field("colorType", &CarEntrancePoint::colorType)
        .field("busCount", &CarEntrancePoint::busCount);
}

// The last waypoint is the entrance cell. Without waypoints the result is a default cell, which
// callers cannot tell from a real cell of that value.
IntVec2 CarEntrancePoint::gridPosition() const {
    const GridPathWaypoints* w = gridPathWaypoints.get();
    return w && !w->waypoints.empty() ? w->waypoints.back() : IntVec2{};
}

void CarEntrancePoint::start() {
    if (CarExitPoint* e = exit.get()) e->entrance = this;
    const GridPathWaypoints* w = gridPathWaypoints.get();
    // A ramp of one cell has no direction of its own: the authored one stays.
    if (w && w->waypoints.size() >= 2) {
        // Taken from the ramp's last step: waypoints ending in (2,0), (2,1) give (0,1). Two equal
        // cells at the end give no step, and the authored direction stays.
        const IntVec2 step =
            IntVec2::getDirection(w->waypoints.back() - w->waypoints[w->waypoints.size() - 2]);
        if (step != IntVec2{}) direction = RoadGridUtils::getDirectionFromNormal(step);
    }
    // Must follow the direction: orient rotates the view by it when it creates the view, and
    // returns early once a view exists.
    orient();
    LevelStartAwareBehavior::start();
}

void CarEntrancePoint::orient() {
    if (view) return;
    RoadSortBoard* b = board.get();
    if (!b || !b->grid) return;
    // The entrance is moved to its cell before the prefab is looked up, so it is placed correctly
    // even when the level has no view to offer.
    transform().setPosition(b->grid->getWorldCellPosition(gridPosition(), true, true));
    auto* l = dynamic_cast<BoardLevel*>(TransformExtensionsPR::findLevelParent(&transform()));
    const engine::GameObject* prefab = l ? l->carEntranceViewTemplate() : nullptr;
    if (!prefab) return;
    engine::GameObject* made = PrefabUtils::instantiatePrefab(*prefab, &transform());
    made->transform().setLocalPosition({});
    made->transform().setLocalRotation(RoadGridUtils::getDirectionRotationXZ(direction));
    view = made->getComponent<CarEntrancePointView>();
}

void CarEntrancePoint::initialize() {
    RoadSortBoard* b = board.get();
    level = dynamic_cast<BoardLevel*>(TransformExtensionsPR::findLevelParent(&transform()));
    if (!b || !b->grid || !gridPathWaypoints || !exit || !level) {
        engine::Log::error("CarEntrancePoint needs a board with a grid, waypoints, an exit and a level",
                           this);
        return;
    }
    normal = RoadGridUtils::toNormalInt(direction);
    if (RoadSortBoardTouchController* touch = b->touchController.get())
        touch->touchListener.connect(
            [this](IntVec2 cell, IntVec2 pivot, bool down) { handleTouch(cell, pivot, down); }, this);
    roadDrawer = PrefabUtils::newGameObjectWithComponent<RoadDrawer>(&level->transform(), "RoadDrawer");
    roadDrawer->board = b;
    roadDrawer->color = getColor();
    level->registerCarEntrancePoint(this);

    path = gameObject().addComponent<RoadSortPath>();
    path->board = b;
    path->listener.connect([this](IntVec2 cell) { handlePathChanged(cell); }, this);
    const std::vector<IntVec2>& ramp = gridPathWaypoints->waypoints;
    entranceRampCells = ramp;
    // The ramp is laid silently, so that the level does not take it for a player's drawing.
    ignorePathChanges = true;
    // The last ramp cell, the entrance cell itself, is left for the player to draw: a ramp of
    // three cells starts the path with two. All three are still registered with the grid below.
    for (size_t i = 0; i + 1 < ramp.size(); ++i)
        path->addCell(ramp[i]);
    ignorePathChanges = false;
    for (IntVec2 cell : ramp)
        b->grid->registerCellComponent(cell.x, cell.y, this);
    rebuildRoad();

    if (CarEntrancePointView* v = view.get()) v->setColor(getColor());
    roadCarSpawner = PrefabUtils::newGameObjectWithComponent<RoadCarSpawner>(&transform(), "CarSpawner");
    roadCarSpawner->entrancePoint = this;
    // Comes last because it reads the path and the view.
    refreshArrowVisibility();
}

void CarEntrancePoint::refreshArrowVisibility() {
    CarEntrancePointView* v = view.get();
    engine::GameObject* arrow = v ? v->arrow.get() : nullptr;
    if (!arrow) return;
    const RoadSortPath* p = path.get();
    const IntVec2 entranceCell = gridPosition();
    // The arrow invites the player to start, so it shows while the path lacks the entrance cell
    // and returns if the road is cut back behind it.
    const bool reached = p && std::find(p->path.begin(), p->path.end(), entranceCell) != p->path.end();
    arrow->setActive(!reached);
    arrow->transform().setRotation(RoadGridUtils::getDirectionRotationXZ(direction));
}

// True means the touch must leave the path as it was. The caller has already checked path and
// board; a missing level refuses each touch.
bool CarEntrancePoint::refuseTouch(IntVec2 cell) {
    RoadSortPath& p = *path;
    if (!p.path.empty() && std::abs(cell.x - p.path.back().x) > 1) return true;
    if (!level || !level->canDrawCarRoad(this, cell)) return true;
    CarExitPoint* e = exit.get();
    // Exit waypoints may lie outside the board, so they are exempt from the bounds test.
    const bool onExit = e && e->hasWaypoint(cell);
    if (!board->isWithinBounds(cell.x, cell.y) && !onExit) return true;
    // The path is judged as it stands before the exit cell is added. Ending the stroke forces the
    // player to start again from the road; the emojis are limited by the cooldown, while the exit
    // shakes on each refusal.
    if (e && cell == e->getExitCell() && !board->willPathPickUpAllPedestrians(p.path, colorType)) {
        isDrawingPath = false;
        if (emojiCooldown.canActivate()) playAngryEmojis();
        e->shake();
        return true;
    }
    // These limits apply to the start of a stroke. It may begin on the road or one cell straight
    // on: with a road ending in (3,3), (3,4), the only new cell accepted is (3,5).
    if (!isDrawingPath) {
        const bool onRoad = std::find(p.path.begin(), p.path.end(), cell) != p.path.end();
        if (onRoad) return false;
        // Straight on from the road's last step; a road of one cell has no step to continue.
        if (p.path.size() < 2) return true;
        const IntVec2 last = p.path.back();
        if (cell != last + (last - p.path[p.path.size() - 2])) return true;
    }
    return false;
}

void CarEntrancePoint::handleTouch(IntVec2 cellPosition, IntVec2 cellPivot, bool touchdown) {
    currentTouchCellPosition = cellPosition;
    currentTouchCellPivot = cellPivot;
    if (!path || !board) return;
    if (!touchdown) {
        isDrawingPath = false;
    } else {
        // Saved before the test, so that a refusal goes back to the path as it was before this
        // touch.
        path->saveState();
        if (refuseTouch(cellPosition)) {
            path->revertSavedState();
        } else {
            // Set on accepted touches, so the following cells of the stroke escape the stricter
            // start rule in refuseTouch until the finger lifts or the exit refuses.
            isDrawingPath = true;
            path->addCell(cellPosition);
        }
    }
    refreshArrowVisibility();
}

// Addresses each pickup of this entrance's color, not just those the road misses; a pickup with no
// queue or nobody waiting is passed over.
void CarEntrancePoint::playAngryEmojis() {
    for (PedestrianPickUpCellBehavior* pickUp : board->getAllPedestrianPickUps()) {
        if (pickUp->color != colorType) continue;
        PedestrianPickUpQueue* queue = pickUp->pedestrianQueue.get();
        PathAgentVisual* first = queue ? queue->peekFirstPedestrian() : nullptr;
        if (!first) continue;
        const EmojiType emoji = RandomUtils::coinToss() ? EmojiType::Angry : EmojiType::AngrySwearing;
        first->showEmojiBubble(emoji, 1.0f, 1.0f);
        first->wave();
    }
}

void CarEntrancePoint::handlePathChanged(IntVec2 cellPosition) {
    if (ignorePathChanges || !path) return;
    // Cells added further down would otherwise call this handler again in the middle of its work.
    ignorePathChanges = true;
    RoadSortPath& p = *path;
    CarExitPoint* e = exit.get();
    // Searches the path on each call instead of keeping the answer, because the cells added below
    // can change it.
    const auto holdsExit = [&] {
        return e && std::find(p.path.begin(), p.path.end(), e->getExitCell()) != p.path.end();
    };
    if (e && cellPosition != e->getExitCell() && holdsExit()) {
        // The road leaves the exit and follows the finger.
        p.addCell(e->waypointAt(0));
        p.addCell(cellPosition);
    }
    rebuildRoad();
    // Reaching the exit opens the gate a frame later; any other change settles the gate at once.
    if (e && cellPosition == e->getExitCell()) {
        startTask(openGatesNextFrame());
    } else {
        // A road that no longer reaches its exit is not complete.
        setGatesOpen(holdsExit());
    }
    if (level) level->popRoadToTop(this);
    // Cleared before the level is told, so that a path change the level makes in response is
    // handled normally.
    ignorePathChanges = false;
    if (level) level->handlePathChanged(this);
}

engine::Task CarEntrancePoint::openGatesNextFrame() {
    co_await engine::nextFrame();
    const CarExitPoint* e = exit.get();
    const RoadSortPath* p = path.get();
    if (!e || !p) co_return;
    // The path is searched again, since the road may have left the exit during the wait.
    setGatesOpen(std::find(p->path.begin(), p->path.end(), e->getExitCell()) != p->path.end());
    // The last entrance to open starts the simulation.
    if (level) level->handlePathChanged(this);
}

void CarEntrancePoint::setGatesOpen(bool gatesOpen) {
    // The exit hears of real changes only, so repeated calls with the same value cost nothing.
    if (gatesOpen == complete) return;
    complete = gatesOpen;
    if (CarExitPoint* e = exit.get()) e->setGateOpen(gatesOpen);
}

void CarEntrancePoint::rebuildRoad() {
    RoadDrawer* drawer = roadDrawer.get();
    const RoadSortPath* p = path.get();
    // With fewer than two cells nothing is redrawn, and a road drawn earlier stays as it was.
    if (!drawer || !p || p->path.size() < 2) return;
    drawer->drawRoad(p->path, false, engine::Vector2{0.0f, 0.0f}, false, false);
}

std::vector<Car*> CarEntrancePoint::getAllCarsWithinDistanceFromCell(IntVec2 cell,
                                                                     float movingTowardsDistance,
                                                                     float movingAwayDistance) const {
    std::vector<Car*> result;
    const RoadSortPath* p = path.get();
    const RoadSortRoad* road = getRoad();
    const RoadCarSpawner* spawner = roadCarSpawner.get();
    if (!p || !spawner || !road || !road->bezierPath || !road->bezierPath->hasPath() || !board) return result;
    if (std::find(p->path.begin(), p->path.end(), cell) == p->path.end()) return result;
    const float d = road->bezierPath->path().getClosestDistanceAlongPath(
        board->grid->getWorldCellPosition(cell, true, true));
    for (Car* car : spawner->getCars()) {
        // With the cell at distance 10, a towards limit of 3 and an away limit of 2, buses at 7.5,
        // 10 and 11.5 are returned, while those at exactly 7 or 12 are not. A bus right on the
        // cell counts as still approaching.
        const float at = car->getDistanceOnPath();
        const bool past = at > d && at - d < movingAwayDistance;
        const bool before = at <= d && d - at < movingTowardsDistance;
        if (past || before) result.push_back(car);
    }
    return result;
}

void CarEntrancePoint::stopCars() {
    if (RoadCarSpawner* s = roadCarSpawner.get()) s->stop();
}

void CarEntrancePoint::beginSimulation() {
    simulating = true;
    if (RoadCarSpawner* s = roadCarSpawner.get()) s->beginSimulation();
}

void CarEntrancePoint::handleCarExited(Car* car) {
    (void)car;
    // Exits after the last expected one return before counting, so the level hears of the
    // completion once.
    if (didAllBusesCrossExit()) return;
    ++exitedBusCount;
    if (didAllBusesCrossExit() && level) level->handleCarEntranceCompleted(this);
}

engine::Color CarEntrancePoint::getColor() const {
    return Common::ColorTypeHelper::getColor(colorType);
}

// Null until initialize has made the drawer; Car::refreshPath relies on that to stop a bus that
// has no road.
RoadSortRoad* CarEntrancePoint::getRoad() const {
    const RoadDrawer* drawer = roadDrawer.get();
    return drawer ? drawer->getRoad() : nullptr;
}

// An empty path gives a default cell, so a caller that must tell the two apart has to look at the
// path itself.
IntVec2 CarEntrancePoint::getLastCell() const {
    const RoadSortPath* p = path.get();
    return p && !p->path.empty() ? p->path.back() : IntVec2{};
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarEntrancePointView)
PP_TYPE_IMPL(RoadSort::CarEntrancePoint)
