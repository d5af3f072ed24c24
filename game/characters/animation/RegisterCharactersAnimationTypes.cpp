#include "game/characters/animation/RegisterCharactersAnimationTypes.h"

#include "engine/animation/register_types.h"
#include "engine/scene/type_info.h"
#include "game/characters/animation/AnimationSpeedController.h"
#include "game/characters/animation/AnimatorTransitionTracker.h"
#include "game/characters/animation/PlayAnimationByClip.h"
#include "game/characters/behaviours/RegisterCharactersBehavioursTypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerCharactersAnimationTypes() {
    engine::registerAnimationTypes();
    registerUtilTypes();
    registerCharactersBehavioursTypes();
    engine::TypeRegistry::add<AnimationSpeedController>();
    engine::TypeRegistry::add<AnimatorTransitionTracker>();
    engine::TypeRegistry::add<PlayAnimationByClip>();
}

}  // namespace game
