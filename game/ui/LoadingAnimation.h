// The small "loading" widget shown while a screen waits; the screens that carry one only show and hide its
// object.
#pragma once

#include "engine/scene/component.h"

class LoadingAnimation : public engine::Behaviour {
    PP_TYPE(LoadingAnimation, engine::Behaviour)
};
