/*
 * Runs one endless task that makes a car per interval under this object, whose orientation then
 * sets the way the car drives. initialize() starts the task, and spawnCar() looks up the registry
 * and its template at each spawn, so a registry that wakes late is still found.
 */
#include "game/grid/traffic/CarSpawnPoint.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/grid/traffic/TrafficPrefRefs.h"

namespace Traffic {

void CarSpawnPoint::describe(engine::TypeBuilder<CarSpawnPoint>& t) {
    t.field("spawnDelay", &CarSpawnPoint::spawnDelay);
}

void CarSpawnPoint::initialize() {
    startTask(doSpawn());
}

engine::Task CarSpawnPoint::doSpawn() {
    // Read once: changing spawnDelay later does not alter a running stream.
    const float delay = std::max(spawnDelay, kMinSpawnDelay);
    co_await engine::waitSeconds(delay);
    // Checked after each wait; the first failed check ends the task.
    while (enabled() && gameObject().activeInHierarchy()) {
        spawnCar();
        co_await engine::waitSeconds(delay);
    }
}

engine::GameObject* CarSpawnPoint::spawnCar() {
    TrafficPrefRefs* refs = TrafficPrefRefs::getInstance();
    engine::GameObject* car = refs ? refs->car.get() : nullptr;
    if (!car) {
        if (!reportedMissingTemplate_)
            engine::Log::error("Traffic.CarSpawnPoint: no car template (Traffic.TrafficPrefRefs.car)", this);
        reportedMissingTemplate_ = true;
        return nullptr;
    }
    return engine::instantiate(*car, &transform());
}

}  // namespace Traffic

PP_TYPE_IMPL(Traffic::CarSpawnPoint)
