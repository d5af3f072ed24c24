// Hands its own object to the engine's delayed destruction, `delay` seconds of game time after it starts.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class DestroySelfAfterDelay : public engine::Behaviour {
    PP_TYPE(DestroySelfAfterDelay, engine::Behaviour)
  public:
    float delay = 0.5f;

    static void describe(engine::TypeBuilder<DestroySelfAfterDelay>& t) {
        t.field("delay", &DestroySelfAfterDelay::delay);
    }

  protected:
    void start() override { engine::destroy(&gameObject(), delay); }
};
