// Splits a boolean into two plain events: handleBool invokes onTrue or onFalse.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

// Routes a boolean to one of two listener lists, so that listeners without parameters can react to
// a single outcome. Each handleBool call invokes exactly one event, even when the value repeats,
// since no previous value is kept.
class BreakDownBoolEvent : public engine::Behaviour {
    PP_TYPE(BreakDownBoolEvent, engine::Behaviour)
  public:
    engine::PersistentEvent<> onTrue;
    engine::PersistentEvent<> onFalse;

    void handleBool(bool value) { (value ? onTrue : onFalse).invoke(); }

    static void describe(engine::TypeBuilder<BreakDownBoolEvent>& t) {
        t.field("onTrue", &BreakDownBoolEvent::onTrue)
            .field("onFalse", &BreakDownBoolEvent::onFalse)
            .operation("handleBool", &BreakDownBoolEvent::handleBool);
    }
};
