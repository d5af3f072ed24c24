/*
 * Registers the path, physics, render, utility and core types this folder builds on, then its own
 * five components. PathSceneTool is not among them: it is abstract, and RoadMeshCreator is the
 * concrete type derived from it. A new component of this folder needs its own add line here.
 */
#include "game/grid/roadmesh/RegisterGridRoadMeshTypes.h"

#include "engine/pathscene/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/grid/roadmesh/BezierPathHolder.h"
#include "game/grid/roadmesh/Platform.h"
#include "game/grid/roadmesh/PlatformSteps.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "game/grid/roadmesh/RoadSurfaceDefinition.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerGridRoadMeshTypes() {
    engine::registerPathSceneTypes();
    engine::registerPhysicsTypes();
    engine::registerRenderTypes();
    registerUtilTypes();
    registerCoreTypes();
    engine::TypeRegistry::add<RoadMeshCreator>();
    engine::TypeRegistry::add<Platform>();
    engine::TypeRegistry::add<RoadSurfaceDefinition>();
    engine::TypeRegistry::add<BezierPathHolder>();
    engine::TypeRegistry::add<PlatformSteps>();
}

}  // namespace game
