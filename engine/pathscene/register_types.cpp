/*
 * Registers the scene types first, then adds PathCreator to the same type registry.
 */
#include "engine/pathscene/register_types.h"

#include "engine/pathscene/path_creator.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerPathSceneTypes() {
    registerSceneTypes();
    TypeRegistry::add<PathCreator>();
}

}  // namespace engine
