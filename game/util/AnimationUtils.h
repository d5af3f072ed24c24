// Queries of an animator's first layer.
#pragma once

#include <string>

#include "engine/animation/animator.h"

class AnimationUtils {
  public:
    // The normalized time of the state playing on layer 0 (growing by 1 per loop).
    static float getCurrentAnimatorNormalizedTime(const engine::Animator& animator);
    // The name of the first clip playing on layer 0, or the empty text when none plays.
    static std::string getCurrentAnimatorClipName(const engine::Animator& animator);
};
