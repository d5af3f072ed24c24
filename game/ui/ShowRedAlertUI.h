// A red alert over the level: a message with a pulsating glow, optionally the boss image and the stripes,
// shown for `duration` seconds (0 or less: until removed).
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class ShowRedAlertUI : public engine::Behaviour {
    PP_TYPE(ShowRedAlertUI, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<ShowRedAlertUI>& t) {
        t.field("duration", &ShowRedAlertUI::duration)
            .field("message", &ShowRedAlertUI::message)
            .field("boss", &ShowRedAlertUI::boss)
            .field("pulsateGlow", &ShowRedAlertUI::pulsateGlow)
            .field("stripes", &ShowRedAlertUI::stripes)
            .field("color", &ShowRedAlertUI::color);
    }

    float duration = 0.0f;
    std::string message;
    bool boss = false;
    bool pulsateGlow = false;
    bool stripes = true;
    // Opaque black leaves the effect's own glow colour.
    engine::Color color{0.0f, 0.0f, 0.0f, 1.0f};
};
