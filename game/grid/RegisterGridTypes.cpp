#include "game/grid/RegisterGridTypes.h"

#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/grid/Castle.h"
#include "game/grid/HexaLevel.h"

namespace game {

void registerGridTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    engine::registerSceneTypes();
    registerCoreTypes();
    engine::TypeRegistry::add<Castle>();
    engine::TypeRegistry::add<HexaLevel>();
}

}  // namespace game
