/*
 * A loop started with the component tries to place a bus at each interval; an attempt that cannot
 * succeed yet is simply repeated at the next one. canSpawnCar both decides and prepares the start
 * distance that spawnCar then uses. The queue of handles links the rest: it gives the spacing at
 * the start, the order for finding the bus ahead, and the buses to release when the simulation
 * begins.
 */
#include "game/roadsort/board/carroad/RoadCarSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/carroad/Car.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

BoardLevel* levelOf(engine::Transform& t) {
    return dynamic_cast<BoardLevel*>(TransformExtensionsPR::findLevelParent(&t));
}

// Yields a path only once the road has one built, so callers need no further check before sampling
// it.
const engine::PathCreator* roadPathOf(const CarEntrancePoint& entrance) {
    const RoadSortRoad* road = entrance.getRoad();
    const engine::PathCreator* creator = road ? road->bezierPath.get() : nullptr;
    return creator && creator->hasPath() ? creator : nullptr;
}

}  // namespace

void RoadCarSpawner::start() {
    startTask(spawnLoop());
}

engine::Task RoadCarSpawner::spawnLoop() {
    while (true) {
        // Checked once per pass, so a stop takes effect at the next wake-up, up to kSpawnInterval
        // later. Reaching the bus count does not end the loop; its attempts then just make
        // nothing.
        if (!isActiveAndEnabled() || stopped) {
            engine::Log::info("end", this);
            co_return;
        }
        spawnCar();
        co_await engine::waitSeconds(kSpawnInterval);
    }
}

bool RoadCarSpawner::measureCarSize() {
    // Measured once and then kept; a size still near zero means it has not been measured.
    if (carSize.sqrMagnitude() >= 1e-10f) return true;
    BoardLevel* level = levelOf(transform());
    const engine::GameObject* prefab = level ? level->carTemplate() : nullptr;
    const auto* box = prefab ? prefab->getComponentInChildren<engine::BoxCollider>(true) : nullptr;
    if (!box) {
        if (!warnedNoTemplate_) {
            warnedNoTemplate_ = true;
            engine::Log::error("RoadCarSpawner: the level has no bus template with a box collider", this);
        }
        return false;
    }
    const engine::Transform& t = box->transform();
    const engine::Vector3 half = t.rotation() * (t.lossyScale() * 0.5f);
    // Rotation can turn components negative, so absolute values are taken before doubling the
    // halves back to full lengths.
    carSize = engine::Vector3{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)} * 2.0f;
    return true;
}

bool RoadCarSpawner::canSpawnCar() {
    CarEntrancePoint* entrance = entrancePoint.get();
    if (!entrance || !entrance->canSpawnCar()) return false;
    if (!measureCarSize()) return false;
    const RoadSortBoard* board = entrance->board.get();
    const engine::PathCreator* road = roadPathOf(*entrance);
    // The first bus waits for the entrance road.
    if (!board || !board->grid || !road) return false;
    // Written here and read by spawnCar as the new bus's distance, so spawnCar has to run this
    // check first.
    originPathDistance = board->grid->totalCellSize();
    if (pathOrigin.sqrMagnitude() < 1e-10f)
        pathOrigin = road->path().getPointAtDistance(originPathDistance, engine::EndOfPathInstruction::Loop);
    for (const Car* car : getCars())
        if (engine::Vector3::distance(car->transform().position(), pathOrigin) < carSize.z + 1.0f)
            return false;
    return true;
}

Car* RoadCarSpawner::spawnCar() {
    if (!canSpawnCar()) return nullptr;
    CarEntrancePoint* entrance = entrancePoint.get();
    BoardLevel* level = levelOf(transform());
    const engine::GameObject* prefab = level ? level->carTemplate() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* made = PrefabUtils::instantiatePrefab(*prefab, &level->transform());
    Car* car = made->getComponent<Car>();
    if (!car) {
        engine::Log::error("RoadCarSpawner: the bus template has no RoadSort.Car", this);
        PrefabUtils::destroy(made);
        // The same template would fail again at each interval, so the loop is ended instead of
        // making and destroying an object every time.
        stopped = true;
        return nullptr;
    }
    car->entrancePoint = entrance;
    // A bus wears its entrance's colour.
    Common::ColorTypeHelper::setColor(*made, entrance->colorType);
    const IntVec2 n = entrance->normal;
    // The grid's y runs along world z: a normal of (0, 1) makes the bus look along (0, 0, 1).
    made->transform().setRotation(
        engine::Quaternion::lookRotation(engine::Vector3{float(n.x), 0.0f, float(n.y)}, {0.0f, 1.0f, 0.0f}));
    car->spawner = this;
    car->currentDistance = originPathDistance;
    // beginSimulation reaches only buses already queued, so one made later takes its permission
    // from the entrance here.
    car->allowMovingOntoTheBoard = entrance->isSimulating();
    carQueue.emplace_back(car);
    car->orientToPathOrigin();
    car->moving = true;
    // Counted only once the bus is complete, so failed attempts use up none of the entrance's
    // buses.
    entrance->handleCarSpawned(car);
    return car;
}

Car* RoadCarSpawner::getCarInFront(const Car* car) const {
    const std::vector<Car*> cars = getCars();
    const auto it = std::find(cars.begin(), cars.end(), car);
    if (it == cars.end() || it == cars.begin()) return nullptr;
    Car* ahead = *(it - 1);
    // Measured along the road. With a bus length of 2, buses at 7 and 5 have a gap of 2, below 3,
    // so the one ahead is returned; at a gap of 3 or more, or of zero or less, the result is none.
    const float gap = ahead->getDistanceOnPath() - car->getDistanceOnPath();
    return gap > 0.0f && gap < carSize.z + 1.0f ? ahead : nullptr;
}

void RoadCarSpawner::beginSimulation() {
    for (Car* car : getCars()) {
        car->refreshPath();
        car->allowMovingOntoTheBoard = true;
    }
}

std::vector<Car*> RoadCarSpawner::getCars() const {
    std::vector<Car*> cars;
    // A bus marked destroyed may still have a live handle, so both are checked; otherwise it could
    // hold up spawning or the bus behind it.
    for (const auto& handle : carQueue)
        if (Car* car = handle.get(); car && !car->destroyed) cars.push_back(car);
    return cars;
}

void RoadCarSpawner::removeCar(const Car* car) {
    // Also drops handles whose bus is gone. The remaining buses keep their order, which
    // getCarInFront relies on.
    carQueue.erase(std::remove_if(carQueue.begin(), carQueue.end(),
                                  [car](const engine::Handle<Car>& h) { return !h || h.get() == car; }),
                   carQueue.end());
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadCarSpawner)
