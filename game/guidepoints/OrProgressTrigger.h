// In range while at least one combined trigger is.
#pragma once

#include "game/guidepoints/CompositeProgressTrigger.h"

class OrProgressTrigger : public CompositeProgressTrigger {
    PP_TYPE(OrProgressTrigger, CompositeProgressTrigger)
  public:
    void trigger(bool inRange) override {
        CompositeProgressTrigger::trigger(inRange);
        setInRange(someInRange());
    }
    bool someInRange() const { return inRangeTriggerCount > 0; }
};
