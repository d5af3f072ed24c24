#include "game/RegisterAllTypes.h"

#include "game/core/RegisterCoreTypes.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/roadsort/levels/RegisterRoadSortLevelsTypes.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/ui/RegisterUITypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerAllTypes() {
    registerCoreTypes();
    registerGuidePointsTypes();
    registerRoadSortLevelsTypes();
    registerServiceTypes();
    registerUITypes();
    registerUtilTypes();
}

}  // namespace game
