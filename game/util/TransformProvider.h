// Names, in content, whatever transform a provider gives (screen transitions follow one).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class TransformProvider : public engine::Behaviour {
    PP_TYPE(TransformProvider, engine::Behaviour)
  public:
    virtual engine::Transform* getTransform() = 0;
};
