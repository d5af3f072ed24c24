// Turns the parent level's input hub on or off when enabled.
#pragma once

#include "engine/scene/component.h"

class SetInputEnabled : public engine::Behaviour {
    PP_TYPE(SetInputEnabled, engine::Behaviour)
  public:
    bool inputEnabled = false;

    static void describe(engine::TypeBuilder<SetInputEnabled>& t) {
        t.field("inputEnabled", &SetInputEnabled::inputEnabled);
    }

  protected:
    void onEnable() override;
};
