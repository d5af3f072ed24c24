// Sets a button's interactable flag when it is enabled.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/button.h"

// Copies the configured flag to the button each time this component is enabled, and does not undo
// it on disable. The handle is used directly, so button must be set by then.
class SetButtonInteractable : public engine::Behaviour {
    PP_TYPE(SetButtonInteractable, engine::Behaviour)
  public:
    engine::Handle<engine::Button> button;
    bool interactable = false;

    static void describe(engine::TypeBuilder<SetButtonInteractable>& t) {
        t.field("button", &SetButtonInteractable::button)
            .field("interactable", &SetButtonInteractable::interactable);
    }

  protected:
    void onEnable() override { button->interactable = interactable; }
};
