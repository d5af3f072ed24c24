/*
 * Fills the type registry in one call, starting with the physics, core and UI modules the traffic
 * types build on. It keeps no flag of its own, so a repeated call runs through every line again
 * and relies on the callees to tolerate that.
 */
#include "game/grid/traffic/RegisterGridTrafficTypes.h"

#include "engine/physics/register_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/grid/traffic/CarSpawnPoint.h"
#include "game/grid/traffic/CarTilt.h"
#include "game/grid/traffic/TrafficCar.h"
#include "game/grid/traffic/TrafficLevel.h"
#include "game/grid/traffic/TrafficMarkers.h"
#include "game/grid/traffic/TrafficPrefRefs.h"
#include "game/grid/traffic/TrafficTestLevel.h"
#include "game/ui/RegisterUITypes.h"

namespace game {

void registerGridTrafficTypes() {
    engine::registerPhysicsTypes();
    registerCoreTypes();
    registerUITypes();
    engine::TypeRegistry::add<CarTilt>();
    engine::TypeRegistry::add<TrafficLevel>();
    engine::TypeRegistry::add<Traffic::TrafficPrefRefs>();
    engine::TypeRegistry::add<Traffic::Car>();
    engine::TypeRegistry::add<Traffic::CarSpawnPoint>();
    engine::TypeRegistry::add<Traffic::Road>();
    engine::TypeRegistry::add<Behavior::CarBehavior>();
    // Adds resource factories rather than types, so the test level, its car and its explosion can
    // be loaded by path.
    Traffic::registerTrafficTestLevel();
}

}  // namespace game
