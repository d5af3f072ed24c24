// 1 less the animator's playback speed: 0 at normal speed, 1 when stopped; not clamped.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class AnimationSpeedProgressProvider : public ProgressProvider {
    PP_TYPE(AnimationSpeedProgressProvider, ProgressProvider)
  public:
    engine::Handle<engine::Animator> animator;

    static void describe(engine::TypeBuilder<AnimationSpeedProgressProvider>& t) {
        t.field("animator", &AnimationSpeedProgressProvider::animator);
    }

    float getProgress() override {
        const engine::Animator* a = animator.get();
        return a ? 1 - a->speed : 1.f;
    }
};
