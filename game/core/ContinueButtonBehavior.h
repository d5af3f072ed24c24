// What a press of the level HUD's continue button does; the HUD hands the button a behaviour each time it
// shows it. This base reacts to nothing yet beyond being told that the button was shown.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

class ContinueButtonBehavior : public engine::Behaviour {
    PP_TYPE(ContinueButtonBehavior, engine::Behaviour)
  public:
    // `button` is the continue button's UI button.
    virtual void handleButtonShown(engine::Button*) {}
};
