// setValue(ratio) reports the gradient's colour at `ratio`.
#pragma once

#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "game/util/EventTypes.h"

// Converts a float to a colour event, keeping no result between calls, so a changed gradient shows
// from the next setValue on.
class TriggerEventWithGradientColor : public engine::Behaviour {
    PP_TYPE(TriggerEventWithGradientColor, engine::Behaviour)
  public:
    EventColor listeners;
    engine::Gradient gradient;

    // The ratio goes to the gradient as given; no range is enforced here.
    void setValue(float ratio) { listeners.invoke(gradient.evaluate(ratio)); }

    static void describe(engine::TypeBuilder<TriggerEventWithGradientColor>& t) {
        t.field("listeners", &TriggerEventWithGradientColor::listeners)
            .field("gradient", &TriggerEventWithGradientColor::gradient)
            .operation("setValue", &TriggerEventWithGradientColor::setValue);
    }
};
