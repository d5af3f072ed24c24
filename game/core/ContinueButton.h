// The level HUD's continue button (on the button's object). The HUD stores the behaviour that will receive
// the presses and asks the button to roll out when it shows it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include "game/core/ContinueButtonBehavior.h"

class ContinueButton : public engine::Behaviour {
    PP_TYPE(ContinueButton, engine::Behaviour)
  public:
    engine::Handle<ContinueButtonBehavior> continueButtonBehavior;

    static void describe(engine::TypeBuilder<ContinueButton>& t) {
        t.field("continueButtonBehavior", &ContinueButton::continueButtonBehavior);
    }

    // The slide-in from the resting position; the button shows without it for now.
    virtual void rollout() {}
};
