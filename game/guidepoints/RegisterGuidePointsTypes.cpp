#include "game/guidepoints/RegisterGuidePointsTypes.h"

#include "engine/register_all_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/IKLevel.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerGuidePointsTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    engine::registerAllTypes();
    registerUtilTypes();
    registerCoreTypes();
    engine::TypeRegistry::add<GuidePoint>();
    engine::TypeRegistry::add<GuidePointSprite>();
    engine::TypeRegistry::add<IKLevel>();
}

}  // namespace game
