// A line drawn between two objects (a scene behaviour of level content); `colliding` is set while a ray from
// its start to its end hits a collider.
#pragma once

#include "engine/scene/component.h"

class DrawLineRendererBetween : public engine::Behaviour {
    PP_TYPE(DrawLineRendererBetween, engine::Behaviour)
  public:
    bool colliding = false;
};
