// Marks its own object to survive the loading of another scene, when it is enabled.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class DoNotDestroyObject : public engine::Behaviour {
    PP_TYPE(DoNotDestroyObject, engine::Behaviour)
  protected:
    void onEnable() override { engine::dontDestroyOnLoad(&gameObject()); }
};
