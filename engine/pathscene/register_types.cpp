#include "engine/pathscene/register_types.h"

#include "engine/pathscene/path_creator.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerPathSceneTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    registerSceneTypes();
    TypeRegistry::add<PathCreator>();
}

}  // namespace engine
