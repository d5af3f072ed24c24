#include "game/guidepoints/ik/RegisterGuidePointsIKTypes.h"

#include "engine/ik/register_types.h"
#include "engine/scene/type_info.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/guidepoints/ik/IKBoneOrientation.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/guidepoints/ik/IKHeadGuidePoint.h"
#include "game/guidepoints/ik/IKProgressProvider.h"

namespace game {

void registerGuidePointsIKTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    engine::registerIKTypes();
    registerGuidePointsTypes();
    engine::TypeRegistry::add<IKBoneOrientation>();
    engine::TypeRegistry::add<IKBoneOrientationCache>();
    engine::TypeRegistry::add<IKGuidePoint>();
    engine::TypeRegistry::add<IKHeadGuidePoint>();
    engine::TypeRegistry::add<IKProgressProvider>();
}

}  // namespace game
