/*
 * Adds four ragdoll types to TypeRegistry, first running the scene, physics and animation
 * registrations so a caller that wants just this module need not. registerAllTypes() calls those
 * three as well, so they run more than once at start-up.
 */
#include "engine/ragdoll/register_types.h"

#include "engine/animation/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/ragdoll/biped_ragdoll_references.h"
#include "engine/ragdoll/joint_break_broadcaster.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerRagdollTypes() {
    registerSceneTypes();
    registerPhysicsTypes();
    registerAnimationTypes();
    TypeRegistry::add<PuppetBehaviour>();
    TypeRegistry::add<HumanoidRagdollBuilder>();
    TypeRegistry::add<Ragdoll>();
    TypeRegistry::add<JointBreakBroadcaster>();
}

}  // namespace engine
