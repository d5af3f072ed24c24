/*
 * Recomputes the flag only when the provider's raw value differs from the last one seen. That last
 * value defaults to 0, so a provider resting at 0 from the outset changes nothing, whichever way
 * reverse is set.
 */
#include "game/guidepoints/ProgressProviderTrigger.h"

#include "game/core/ProgressProvider.h"

void ProgressProviderTrigger::describe(engine::TypeBuilder<ProgressProviderTrigger>& t) {
    t.field("progress", &ProgressProviderTrigger::progress)
        .field("progressRange", &ProgressProviderTrigger::progressRange)
        .field("progressProvider", &ProgressProviderTrigger::progressProvider)
        .field("lastFrameGuideProgress", &ProgressProviderTrigger::lastFrameGuideProgress)
        .field("reverse", &ProgressProviderTrigger::reverse);
}

void ProgressProviderTrigger::readProgress() {
    ProgressProvider* provider = progressProvider.get();
    if (!provider) return;
    const float value = provider->getProgress();
    if (value == lastFrameGuideProgress) return;
    lastFrameGuideProgress = value;
    const float f = 1 - value;
    // With progress 0.25 and progressRange 0.5, a value of 0.5 gives f = 0.5, inside, while 0.25
    // gives 0.75, just outside.
    const bool inside = progress <= f && f < progress + progressRange;
    setInRange(reverse ? !inside : inside);
}

PP_TYPE_IMPL(ProgressProviderTrigger)
