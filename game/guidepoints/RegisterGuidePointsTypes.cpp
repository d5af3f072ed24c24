#include "game/guidepoints/RegisterGuidePointsTypes.h"

#include "engine/register_all_types.h"
#include "engine/scene/type_info.h"
#include "game/core/CutScene.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/guidepoints/AndProgressProvider.h"
#include "game/guidepoints/AndProgressTrigger.h"
#include "game/guidepoints/CompositeProgressProvider.h"
#include "game/guidepoints/CompositeProgressTrigger.h"
#include "game/guidepoints/EnabledObjectProgressCondition.h"
#include "game/guidepoints/GuideCutScene.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/IKLevel.h"
#include "game/guidepoints/OrProgressTrigger.h"
#include "game/guidepoints/ProgressCondition.h"
#include "game/guidepoints/ProgressListener.h"
#include "game/guidepoints/ProgressTrigger.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/services/camera/RegisterCameraTypes.h"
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
    registerServiceTypes();
    registerCameraTypes();
    engine::TypeRegistry::add<AndProgressProvider>();
    engine::TypeRegistry::add<AndProgressTrigger>();
    engine::TypeRegistry::add<CompositeProgressProvider>();
    engine::TypeRegistry::add<CompositeProgressTrigger>();
    engine::TypeRegistry::add<EnabledObjectProgressCondition>();
    engine::TypeRegistry::add<GuideCutScene>();
    engine::TypeRegistry::add<GuidePoint>();
    engine::TypeRegistry::add<GuidePointSprite>();
    engine::TypeRegistry::add<IKLevel>();
    engine::TypeRegistry::add<OrProgressTrigger>();
    engine::TypeRegistry::add<ProgressCondition>();
    engine::TypeRegistry::add<ProgressListener>();
    engine::TypeRegistry::add<ProgressTrigger>();
    engine::TypeRegistry::add<TouchPlane>();
    // Cut-scene chains live in the character-puzzle levels.
    CutScene::setChainLevelType(&engine::typeOf<IKLevel>());
}

}  // namespace game
