// The record of a cross-fade in progress on the animator of its object, kept by the component that runs
// the fade (PlayAnimationByClip): which state is faded from and to, at which normalized times, and how far
// the fade has come. It has no behaviour of its own.
#pragma once

#include "engine/scene/component.h"

class AnimatorTransitionTracker : public engine::Behaviour {
    PP_TYPE(AnimatorTransitionTracker, engine::Behaviour)
  public:
    bool isTransitioning = false;
    // State hash and normalized time of the state faded from, when the fade began.
    int fromHash = 0;
    float fromTime = 0;
    // State hash and normalized start time of the state faded to.
    int toHash = 0;
    float toTime = 0;
    // Fade progress, 0..1.
    float transitionValue = 0;
    // The target state's current normalized time.
    float normalizedTimeOffset = 0;

    static void describe(engine::TypeBuilder<AnimatorTransitionTracker>& t) {
        t.field("isTransitioning", &AnimatorTransitionTracker::isTransitioning)
            .field("fromHash", &AnimatorTransitionTracker::fromHash)
            .field("fromTime", &AnimatorTransitionTracker::fromTime)
            .field("toHash", &AnimatorTransitionTracker::toHash)
            .field("toTime", &AnimatorTransitionTracker::toTime)
            .field("transitionValue", &AnimatorTransitionTracker::transitionValue)
            .field("normalizedTimeOffset", &AnimatorTransitionTracker::normalizedTimeOffset);
    }
};
