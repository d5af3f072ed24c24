/*
 * Adds the physics module's collider, joint and body component types to the type registry, after
 * running the scene registration, so one call covers both.
 */
#include "engine/physics/register_types.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerPhysicsTypes() {
    registerSceneTypes();
    TypeRegistry::add<BoxCollider>();
    TypeRegistry::add<SphereCollider>();
    TypeRegistry::add<CapsuleCollider>();
    TypeRegistry::add<MeshCollider>();
    TypeRegistry::add<PolygonCollider2D>();
    TypeRegistry::add<FixedJoint>();
    TypeRegistry::add<HingeJoint>();
    TypeRegistry::add<ConfigurableJoint>();
    TypeRegistry::add<CharacterJoint>();
    TypeRegistry::add<Rigidbody>();
}

}  // namespace engine
