// An on/off signal made from progress: it holds one in-range flag, out of range at creation, and tells
// its listeners only when the flag changes.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

// The trigger's in-range signal: one bool, the new flag.
using ProgressEvent = engine::PersistentEvent<bool>;

class ProgressTrigger : public engine::Behaviour {
    PP_TYPE(ProgressTrigger, engine::Behaviour)
  public:
    ProgressEvent listeners;
    bool inRange = false;

    static void describe(engine::TypeBuilder<ProgressTrigger>& t);

    void setInRange(bool b) {
        if (b == inRange) return;
        inRange = b;
        listeners.invoke(b);
    }
    bool isInRange() const { return inRange; }
};
