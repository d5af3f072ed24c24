/*
 * Two halves share the work: the exit point handles grid cells and the road, its view moves and
 * colours the gates. Starting settles the direction from the waypoints and then makes the view;
 * initializing registers the waypoints on the grid and draws the exit road in the entrance's
 * colour. After that the entrance asks for gate changes and shakes, which pass to the view when
 * there is one, while grid placements come in through canPlace and handlePlaced.
 */
#include "game/roadsort/board/carroad/CarExitPoint.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/grid/paths/RoadGridUtils.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/carroad/Car.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/board/carroad/CarRoadColors.h"
#include "game/services/VibrationManager.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

constexpr float kGateSeconds = 0.25f;
// The delay and the fold together last as long as kGateSeconds: 0.1 + 0.15 = 0.25, so an opening
// gate reaches zero width and zero height at the same time. Changing one of the three alone breaks
// that match.
constexpr float kGateFoldDelay = 0.1f;
constexpr float kGateFoldSeconds = 0.15f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;

}  // namespace

void CarExitPointView::describe(engine::TypeBuilder<CarExitPointView>& t) {
    t.field("gates", &CarExitPointView::gates)
        .field("arch", &CarExitPointView::arch)
        .field("doors", &CarExitPointView::doors)
        .field("gateContainer", &CarExitPointView::gateContainer)
        .field("arrow", &CarExitPointView::arrow);
}

void CarExitPointView::setGateOpen(bool b) {
    // Repeated calls with the same state return here, so they neither restart the tweens nor start
    // more fold tasks.
    if (b == open) return;
    // Stored before the loop because foldGateDown reads it after its delay to learn whether the
    // gate is still meant to be open.
    open = b;
    for (const auto& handle : gates) {
        engine::Transform* gate = handle.get();
        if (!gate) continue;
        if (b) {
            engine::tween::scaleX(gate, 0.0f, kGateSeconds);
            startTask(foldGateDown(gate));
        } else {
            // Closing has no delayed part: height and width grow back to 1 together, from whatever
            // scale an unfinished opening left.
            engine::tween::scaleY(gate, 1.0f, kGateSeconds);
            engine::tween::scaleX(gate, 1.0f, kGateSeconds);
        }
    }
}

engine::Task CarExitPointView::foldGateDown(engine::Transform* gate) {
    // The id is taken while the gate is known to exist. The gate may be destroyed during the wait,
    // and the raw pointer must not be touched until the id has been checked.
    const engine::ObjectId id = gate->id();
    co_await engine::waitSeconds(kGateFoldDelay);
    // Closed again meanwhile, or gone.
    if (!open || !engine::Object::isAlive(id)) co_return;
    engine::tween::scaleY(gate, 0.0f, kGateFoldSeconds);
}

// The count and the vibration do not depend on gateContainer, so a view without one still reports
// the refusal. A call held back by the cooldown changes neither.
void CarExitPointView::shake() {
    if (!shakeCooldown.canActivate()) return;
    ++shakeCount;
    if (engine::Transform* container = gateContainer.get())
        engine::tween::shakePosition(container, kShakeSeconds, kShakeStrength, kShakeVibrato,
                                     kShakeRandomness, false, true);
    VibrationManager::vibrateWarning();
}

void CarExitPointView::setColor(engine::Color color) {
    for (const auto& door : doors)
        if (door) CarRoadColors::tint(*door, color);
    const engine::Color dark = CarRoadColors::darkened(color);
    if (arch) CarRoadColors::tint(*arch, dark);
    if (arrow) CarRoadColors::tint(*arrow, dark);
}

void CarExitPoint::describe(engine::TypeBuilder<CarExitPoint>& t) {
    t.field("direction", &CarExitPoint::direction)
        .field("board", &CarExitPoint::board)
        .field("gridPathWaypoints", &CarExitPoint::gridPathWaypoints)
        .field("view", &CarExitPoint::view);
}

const std::vector<IntVec2>* CarExitPoint::waypoints() const {
    const GridPathWaypoints* w = gridPathWaypoints.get();
    return w ? &w->waypoints : nullptr;
}

// Zero also stands for a genuine cell (0, 0), so the result alone does not tell a missing waypoint
// from that cell.
IntVec2 CarExitPoint::waypointAt(size_t index) const {
    const std::vector<IntVec2>* w = waypoints();
    return w && index < w->size() ? (*w)[index] : IntVec2{};
}

bool CarExitPoint::hasWaypoint(IntVec2 cell) const {
    const std::vector<IntVec2>* w = waypoints();
    return w && std::find(w->begin(), w->end(), cell) != w->end();
}

RoadSortRoad* CarExitPoint::getRoad() const {
    const RoadDrawer* drawer = roadDrawer.get();
    return drawer ? drawer->getRoad() : nullptr;
}

void CarExitPoint::start() {
    const std::vector<IntVec2>* w = waypoints();
    if (w && w->size() >= 2) {
        // The exit faces from the board cell towards the exit cell: waypoints (3, 0) and (4, 0)
        // differ by (1, 0), which becomes the direction. With fewer than two waypoints, or two
        // equal ones, the authored direction stays.
        const IntVec2 step = IntVec2::getDirection((*w)[1] - (*w)[0]);
        if (step != IntVec2{}) direction = RoadGridUtils::getDirectionFromNormal(step);
    }
    // Comes after the direction is settled, since generate turns the new view by it.
    generate();
    LevelStartAwareBehavior::start();
}

void CarExitPoint::generate() {
    // An existing view is kept, so calling this again makes no second one and moves nothing.
    if (view) return;
    RoadSortBoard* b = board.get();
    if (!b || !b->grid) return;
    // The exit's own transform goes to waypoint 0, and the view then sits at its local origin. The
    // move happens even when the level has no template and no view follows.
    transform().setPosition(b->grid->getWorldCellPosition(waypointAt(0), true, true));
    auto* l = dynamic_cast<BoardLevel*>(TransformExtensionsPR::findLevelParent(&transform()));
    const engine::GameObject* prefab = l ? l->carExitViewTemplate() : nullptr;
    if (!prefab) return;
    engine::GameObject* made = PrefabUtils::instantiatePrefab(*prefab, &transform());
    made->transform().setLocalPosition({});
    made->transform().setLocalRotation(RoadGridUtils::getDirectionRotationXZ(direction));
    view = made->getComponent<CarExitPointView>();
}

void CarExitPoint::initialize() {
    normal = RoadGridUtils::toNormalInt(direction);
    level = dynamic_cast<BoardLevel*>(TransformExtensionsPR::findLevelParent(&transform()));
    RoadSortBoard* b = board.get();
    const std::vector<IntVec2>* w = waypoints();
    // Two waypoints are the least that give both the board cell and the exit cell. On failure
    // nothing is registered on the grid and no drawer is made, so getRoad keeps returning none.
    if (!b || !b->grid || !w || w->size() < 2 || !level) {
        engine::Log::error("CarExitPoint needs a board with a grid, two waypoints or more and a level", this);
        return;
    }
    // Without a paired entrance the exit is still built, in white and at the height of index 0.
    const CarEntrancePoint* e = entrance.get();
    const engine::Color color = e ? e->getColor() : engine::Color::white();
    roadDrawer = PrefabUtils::newGameObjectWithComponent<RoadDrawer>(&level->transform(), "RoadDrawer");
    roadDrawer->board = b;
    roadDrawer->color = color;
    const int index = e ? level->getEntranceIndex(e) : 0;
    // Each entrance index lifts its road by 0.02, so the exit roads of different entrances do not
    // lie in one plane: index 0 gives -0.17, index 3 gives -0.11.
    roadDrawer->transform().setPosition({0.0f, float(index) * 0.02f - 0.17f, 0.0f});
    if (CarExitPointView* v = view.get()) v->setColor(color);
    for (IntVec2 cell : *w)
        b->grid->registerCellComponent(cell.x, cell.y, this);
    // The exit road runs from the exit cell on along the waypoints; a two-cell exit takes both.
    std::vector<IntVec2> roadCells(w->size() > 2 ? w->begin() + 1 : w->begin(), w->end());
    // The drawer gets two cells or more: three waypoints leave the last two, and two are passed
    // whole, because dropping the first would leave a single cell.
    roadDrawer->drawRoad(roadCells, false, engine::Vector2{0.0f, 0.0f}, false, false);
}

void CarExitPoint::setGateOpen(bool b) {
    if (CarExitPointView* v = view.get()) v->setGateOpen(b);
}

void CarExitPoint::shake() {
    if (CarExitPointView* v = view.get()) v->shake();
}

// Accepts only an entrance extending its road, and only on waypoint 0 or the exit cell; any later
// waypoint is refused.
bool CarExitPoint::canPlace(Jam::CellPlaceable* placeable, IntVec2 cell) {
    const auto* e = dynamic_cast<CarEntrancePoint*>(placeable);
    if (!e) return false;
    if (cell == waypointAt(0)) return true;
    if (cell != getExitCell()) return false;
    const RoadSortPath* p = e->path.get();
    // The cell before the road's last must be waypoint 0, so the exit cell is entered through the
    // gate and not from the side. With waypoints (3, 0) and (4, 0), a path ending (3, 0), (4, 0)
    // passes, while one ending (4, 1), (4, 0) does not. The path is read as it stands, so the exit
    // cell must already be on it when this is asked.
    return p && p->path.size() >= 2 && p->path[p->path.size() - 2] == waypointAt(0);
}

void CarExitPoint::handlePlaced(Jam::CellPlaceable* placeable, IntVec2 cell) {
    (void)cell;
    if (auto* car = dynamic_cast<Car*>(placeable)) car->handleExited(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarExitPointView)
PP_TYPE_IMPL(RoadSort::CarExitPoint)
