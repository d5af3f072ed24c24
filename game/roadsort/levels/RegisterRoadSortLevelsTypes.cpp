#include "game/roadsort/levels/RegisterRoadSortLevelsTypes.h"

#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"

namespace game {

void registerRoadSortLevelsTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    engine::registerSceneTypes();
    registerCoreTypes();
    engine::TypeRegistry::add<RoadSort::BoostersPanel>();
    engine::TypeRegistry::add<RoadSort::RoadSortPrefRefs>();
}

}  // namespace game
