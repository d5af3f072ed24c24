// A component that can check (and, asked to, repair) its own set-up.
#pragma once

#include "engine/scene/component.h"

class Validatable : public engine::Behaviour {
    PP_TYPE(Validatable, engine::Behaviour)
  public:
    virtual void validate(bool fix) = 0;
};
