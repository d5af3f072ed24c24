/*
 * Adds Transform to the type registry, the one type registered here.
 */
#include "engine/scene/register_types.h"

#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerSceneTypes() {
    TypeRegistry::add<Transform>();
}

}  // namespace engine
