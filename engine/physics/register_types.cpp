#include "engine/physics/register_types.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerPhysicsTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    registerSceneTypes();
    TypeRegistry::add<BoxCollider>();
    TypeRegistry::add<SphereCollider>();
    TypeRegistry::add<CapsuleCollider>();
    TypeRegistry::add<MeshCollider>();
    TypeRegistry::add<FixedJoint>();
    TypeRegistry::add<HingeJoint>();
    TypeRegistry::add<ConfigurableJoint>();
    TypeRegistry::add<CharacterJoint>();
    TypeRegistry::add<Rigidbody>();
}

}  // namespace engine
