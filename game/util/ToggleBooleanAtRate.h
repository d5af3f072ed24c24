// Flips a boolean every durationForEachToggle * toggleRateMultiplier seconds of game time and reports
// each new value; it flips in its first frame, since the accumulated time starts at 0. At most one flip a
// frame, however long the frame.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/time.h"
#include "game/util/EventTypes.h"

class ToggleBooleanAtRate : public engine::Behaviour {
    PP_TYPE(ToggleBooleanAtRate, engine::Behaviour)
  public:
    ToggleBooleanEvent listeners;
    float durationForEachToggle = 0;
    float accumulatedTime = 0;
    bool currentBooleanState = false;
    float toggleRateMultiplier = 1;

    void toggle() {
        currentBooleanState = !currentBooleanState;
        listeners.invoke(currentBooleanState);
    }
    void setToggleRateMultiplier(float m) { toggleRateMultiplier = m; }

    static void describe(engine::TypeBuilder<ToggleBooleanAtRate>& t) {
        t.field("listeners", &ToggleBooleanAtRate::listeners)
            .field("durationForEachToggle", &ToggleBooleanAtRate::durationForEachToggle)
            .field("accumulatedTime", &ToggleBooleanAtRate::accumulatedTime)
            .field("currentBooleanState", &ToggleBooleanAtRate::currentBooleanState)
            .field("toggleRateMultiplier", &ToggleBooleanAtRate::toggleRateMultiplier)
            .operation("toggle", &ToggleBooleanAtRate::toggle)
            .operation("setToggleRateMultiplier", &ToggleBooleanAtRate::setToggleRateMultiplier);
    }

  protected:
    void update() override {
        accumulatedTime -= engine::Time::deltaTime();
        if (accumulatedTime < 0) {
            accumulatedTime += durationForEachToggle * toggleRateMultiplier;
            toggle();
        }
    }
};
