#include "game/characters/behaviours/RegisterCharactersBehavioursTypes.h"

#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/characters/behaviours/PinAnimatorBone.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerCharactersBehavioursTypes() {
    engine::registerSceneTypes();
    registerUtilTypes();
    engine::TypeRegistry::add<PinAnimatorBone>();
}

}  // namespace game
