// The look a level asks of the HUD's continue button: a label, its localised message and green styling.
// Level templates carry it; nothing reads it, and the button keeps its own look.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/ui/LocalizedMessage.h"

class ContinueButtonStyling : public engine::Behaviour {
    PP_TYPE(ContinueButtonStyling, engine::Behaviour)
  public:
    std::string text;
    LocalizedMessage message;
    bool makeGreen = false;

    static void describe(engine::TypeBuilder<ContinueButtonStyling>& t) {
        t.field("text", &ContinueButtonStyling::text)
            .field("message", &ContinueButtonStyling::message)
            .field("makeGreen", &ContinueButtonStyling::makeGreen);
    }
};
