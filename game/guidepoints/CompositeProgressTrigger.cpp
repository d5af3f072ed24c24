/*
 * Finds the triggers to combine when created and subscribes the virtual trigger() to each, so a
 * subclass's override receives their reports.
 */
#include "game/guidepoints/CompositeProgressTrigger.h"

#include "game/util/TransformUtils.h"

void CompositeProgressTrigger::describe(engine::TypeBuilder<CompositeProgressTrigger>& t) {
    t.field("triggerCount", &CompositeProgressTrigger::triggerCount)
        .field("inRangeTriggerCount", &CompositeProgressTrigger::inRangeTriggerCount)
        .operation("trigger", &CompositeProgressTrigger::trigger);
}

void CompositeProgressTrigger::awake() {
    std::vector<ProgressTrigger*> found;
    TransformUtils::findAll<ProgressTrigger>(&transform(), found, 1);
    triggers.clear();
    for (ProgressTrigger* combined : found) {
        // The search includes its own object; subscribing to itself would feed its own reports
        // back into the count.
        if (combined == this) continue;
        combined->listeners.addListener([this](bool inRange) { trigger(inRange); }, this);
        triggers.emplace_back(combined);
    }
    triggerCount = int(triggers.size());
}

PP_TYPE_IMPL(CompositeProgressTrigger)
