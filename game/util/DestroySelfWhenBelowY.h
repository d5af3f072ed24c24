// Destroys its own object as soon as its world height is strictly below `y`.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

class DestroySelfWhenBelowY : public engine::Behaviour {
    PP_TYPE(DestroySelfWhenBelowY, engine::Behaviour)
  public:
    float y = 0;

    static void describe(engine::TypeBuilder<DestroySelfWhenBelowY>& t) {
        t.field("y", &DestroySelfWhenBelowY::y);
    }

  protected:
    void update() override {
        if (transform().position().y < y && !gameObject().isDestroyed()) engine::destroy(&gameObject());
    }
};
