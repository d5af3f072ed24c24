// Holds a bone of an animated character in place over its animation, by `weight` (0 = the animation alone,
// 1 = pinned). AnimationUtils::DOWeight tweens the weight; the pinning itself is not part of this class yet.
#pragma once

#include "engine/scene/component.h"

class PinAnimatorBone : public engine::Behaviour {
    PP_TYPE(PinAnimatorBone, engine::Behaviour)
  public:
    float weight = 0;

    static void describe(engine::TypeBuilder<PinAnimatorBone>& t) {
        t.field("weight", &PinAnimatorBone::weight);
    }
};
