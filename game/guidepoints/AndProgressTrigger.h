// In range exactly while every combined trigger is: it turns true at the report that brings the last one
// into range and false at the first report that takes one out.
#pragma once

#include "game/guidepoints/CompositeProgressTrigger.h"

class AndProgressTrigger : public CompositeProgressTrigger {
    PP_TYPE(AndProgressTrigger, CompositeProgressTrigger)
  public:
    void trigger(bool inRange) override {
        CompositeProgressTrigger::trigger(inRange);
        setInRange(allInRange());
    }
    bool allInRange() const { return triggerCount == inRangeTriggerCount; }
};
