/*
 * Registers the scene, render and physics types first, then adds the rope components and the
 * blueprint asset to the type registry; some of these derive from types of those modules, such as
 * Renderer.
 */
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
