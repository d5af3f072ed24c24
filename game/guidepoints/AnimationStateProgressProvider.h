// How much of a clip is still to play: 1 less the play position past the start (times `scale`), clamped
// to 0..1; 1 while another clip plays, unless automaticallyDetermineAnimation adopts that clip. While the
// provider is inactive or disabled the value stays frozen.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class AnimationStateProgressProvider : public ProgressProvider {
    PP_TYPE(AnimationStateProgressProvider, ProgressProvider)
  public:
    engine::Handle<engine::Animator> animator;
    std::string animation;
    float lastProgress = 1;
    float scale = 1;
    float initialOffset = 0;
    bool automaticallyDetermineAnimation = false;

    static void describe(engine::TypeBuilder<AnimationStateProgressProvider>& t);

    float getProgress() override;

  protected:
    void start() override;
};
