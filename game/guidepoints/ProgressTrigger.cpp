/*
 * Describes the in-range state and offers setInRange as an operation, so calls through it pass the
 * same change check as direct ones.
 */
#include "game/guidepoints/ProgressTrigger.h"

void ProgressTrigger::describe(engine::TypeBuilder<ProgressTrigger>& t) {
    t.field("listeners", &ProgressTrigger::listeners)
        .field("inRange", &ProgressTrigger::inRange)
        .operation("setInRange", &ProgressTrigger::setInRange);
}

PP_TYPE_IMPL(ProgressTrigger)
