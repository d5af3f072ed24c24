// A trigger that combines the triggers active on its own object and on its direct children when it is
// created: each report of a combined trigger counts +1 (now in range) or -1 (now out of range). Triggers
// inactive at creation, deeper ones and ones added later are not combined. Subclasses turn the count into
// their own flag; this base only counts.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/guidepoints/ProgressTrigger.h"

class CompositeProgressTrigger : public ProgressTrigger {
    PP_TYPE(CompositeProgressTrigger, ProgressTrigger)
  public:
    std::vector<engine::Handle<ProgressTrigger>> triggers;
    int triggerCount = 0;
    int inRangeTriggerCount = 0;

    static void describe(engine::TypeBuilder<CompositeProgressTrigger>& t);

    // The handler subscribed to every combined trigger; also callable directly.
    virtual void trigger(bool inRange) { inRangeTriggerCount += inRange ? 1 : -1; }

  protected:
    // Gathers and subscribes to the combined triggers.
    void awake() override;
};
