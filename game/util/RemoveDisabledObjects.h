// A level-building step that removes the disabled objects below it; it does nothing in the game.
#pragma once

#include "engine/scene/component.h"
#include "game/util/Generatable.h"

class RemoveDisabledObjects : public engine::Behaviour, public Generatable {
    PP_TYPE(RemoveDisabledObjects, engine::Behaviour)
  public:
    void generate() override {}
};
