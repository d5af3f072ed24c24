#include "game/roadsort/levels/RegisterRoadSortLevelsTypes.h"

#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/ui/RegisterUITypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerRoadSortLevelsTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    engine::registerSceneTypes();
    registerUtilTypes();
    registerCoreTypes();
    registerServiceTypes();
    registerGuidePointsTypes();
    registerUITypes();
    engine::TypeRegistry::add<RoadSort::BoostersPanel>();
    engine::TypeRegistry::add<RoadSort::RoadSortPrefRefs>();
}

}  // namespace game
