// Ramps an animator's speed: each frame by changeSpeedOverTimeAtRate per second, or by addSpeed steps from
// designer-bound events, kept between minSpeed and maxSpeed (maxSpeed wins when the two cross).
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class AnimationSpeedController : public engine::Behaviour {
    PP_TYPE(AnimationSpeedController, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    float minSpeed = 0;
    float maxSpeed = 1;
    // Speed change per second; 0 leaves the speed to addSpeed.
    float changeSpeedOverTimeAtRate = 0;
    float currentSpeed = 0;

    static void describe(engine::TypeBuilder<AnimationSpeedController>& t);

    // currentSpeed + by, raised to minSpeed and then lowered to maxSpeed, becomes the animator's speed.
    void addSpeed(float by);

  protected:
    void onEnable() override;
    void update() override;
};
