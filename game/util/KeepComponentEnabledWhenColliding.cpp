/*
 * Contact reports only raise a flag; the monitor task reads it once per period, switches the
 * target and lowers it again, so brief gaps between reports do not make the target flicker.
 */
#include "game/util/KeepComponentEnabledWhenColliding.h"

#include "engine/log/log.h"

void KeepComponentEnabledWhenColliding::describe(engine::TypeBuilder<KeepComponentEnabledWhenColliding>& t) {
    t.field("monitorPeriod", &KeepComponentEnabledWhenColliding::monitorPeriod)
        .field("didCollisionOccurSinceLastTick",
               &KeepComponentEnabledWhenColliding::didCollisionOccurSinceLastTick)
        .field("reverse", &KeepComponentEnabledWhenColliding::reverse)
        .field("componentToEnable", &KeepComponentEnabledWhenColliding::componentToEnable);
}

engine::Task KeepComponentEnabledWhenColliding::monitor() {
    for (;;) {
        co_await engine::waitSeconds(monitorPeriod);
        if (engine::Behaviour* target = componentToEnable.get())
            target->setEnabled(didCollisionOccurSinceLastTick != reverse);
        else
            engine::Log::error("componentToEnable is not set", this);
        // Lowered only after the decision, so a contact must be reported again to count at the
        // next tick.
        didCollisionOccurSinceLastTick = false;
    }
}

PP_TYPE_IMPL(KeepComponentEnabledWhenColliding)
