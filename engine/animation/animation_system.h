// The animation modules' per-engine state: the enabled animators and legacy animations, stepped in
// FramePhase::Animation (animators, then legacy animations; see engine/scene/phase_order.h).
#pragma once

#include "engine/scene/enabled_list.h"
#include "engine/scene/engine.h"

namespace engine {

class Animation;
class Animator;

struct AnimationSystem final : Subsystem {
    explicit AnimationSystem(Engine& engine);
    EnabledList<Animator> animators;
    EnabledList<Animation> animations;

    // The current engine's system when one was made, else null.
    static AnimationSystem* find();
};

}  // namespace engine
