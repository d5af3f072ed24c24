// The clip-picker side of a component with clip fields: each clip field has a selector field beside it
// (an AnimationClipSelector, which stores nothing and marks the clip by its own address), and the
// component reads and writes the clip a selector marks. Nothing here runs during play.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/field_codec.h"

struct AnimationClipSelector {
    static void describe(engine::StructBuilder<AnimationClipSelector>&) {}
};

class AnimationClipHolder {
  public:
    virtual engine::AnimationClip* getClip(const AnimationClipSelector& selector) = 0;
    virtual void setClip(const AnimationClipSelector& selector, engine::AnimationClip* clip) = 0;

  protected:
    ~AnimationClipHolder() = default;
};
