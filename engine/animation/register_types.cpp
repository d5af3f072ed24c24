/*
 * Adds the five animation types to TypeRegistry in one call. registerSceneTypes() runs before
 * them, so a caller gets the scene types registered as well and need not do that separately.
 */
#include "engine/animation/register_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/avatar.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerAnimationTypes() {
    registerSceneTypes();
    TypeRegistry::add<Animation>();
    TypeRegistry::add<AnimationClip>();
    TypeRegistry::add<Animator>();
    TypeRegistry::add<AnimatorController>();
    TypeRegistry::add<Avatar>();
}

}  // namespace engine
