/*
 * Adds four IK components to the type registry after registering the scene and animation types;
 * the abstract bases IKComponent and RotationLimit are not passed to it here.
 */
#include "engine/ik/register_types.h"

#include "engine/animation/register_types.h"
#include "engine/ik/fabrik.h"
#include "engine/ik/full_body_ik.h"
#include "engine/ik/head_effector.h"
#include "engine/ik/rotation_limit.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerIKTypes() {
    registerSceneTypes();
    registerAnimationTypes();
    TypeRegistry::add<FABRIK>();
    TypeRegistry::add<FullBodyIK>();
    TypeRegistry::add<HeadEffector>();
    TypeRegistry::add<HingeRotationLimit>();
}

}  // namespace engine
