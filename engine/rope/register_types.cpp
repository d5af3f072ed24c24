#include "engine/rope/register_types.h"

#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/rope/chain_renderer.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerRopeTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    registerSceneTypes();
    registerRenderTypes();
    registerPhysicsTypes();
    TypeRegistry::add<ChainRenderer>();
    TypeRegistry::add<RopeSolver>();
    TypeRegistry::add<Rope>();
    TypeRegistry::add<ParticleAttachment>();
    TypeRegistry::add<RopeBlueprint>();
}

}  // namespace engine
