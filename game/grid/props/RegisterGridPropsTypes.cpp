/*
 * Registers the types of the modules the props build on, and then the props themselves.
 */
#include "game/grid/props/RegisterGridPropsTypes.h"

#include "engine/scene/type_info.h"
#include "game/grid/props/PathSnappable.h"
#include "game/grid/props/Pimple.h"
#include "game/grid/props/RollercoasterPath.h"
#include "game/grid/props/Wall.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/services/camera/RegisterCameraTypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerGridPropsTypes() {
    // GenerateAlongPath extends Generator, RollercoasterPath steers a CameraMultiTarget and Pimple
    // listens to a TouchPlane, which come from these three modules.
    registerUtilTypes();
    registerCameraTypes();
    registerGuidePointsTypes();
    engine::TypeRegistry::add<RollercoasterPath>();
    engine::TypeRegistry::add<Wall>();
    engine::TypeRegistry::add<Pimple>();
    engine::TypeRegistry::add<PathSnappable>();
    engine::TypeRegistry::add<GenerateAlongPath>();
}

}  // namespace game
