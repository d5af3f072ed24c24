#include "engine/scene/register_types.h"

#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerSceneTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    TypeRegistry::add<Transform>();
}

}  // namespace engine
