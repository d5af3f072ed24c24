/*
 * Captures its baseline lazily, inside getProgress(), so the first reader to see a low enough
 * value fixes it for later reads.
 */
#include "game/ravad/ClampProgressRangeToInitialState.h"

void ClampProgressRangeToInitialState::describe(engine::TypeBuilder<ClampProgressRangeToInitialState>& t) {
    t.field("progressProvider", &ClampProgressRangeToInitialState::progressProvider)
        .field("initialized", &ClampProgressRangeToInitialState::initialized)
        .field("originalProgress", &ClampProgressRangeToInitialState::originalProgress);
}

float ClampProgressRangeToInitialState::getProgress() {
    ProgressProvider* wrapped = progressProvider.get();
    if (!wrapped) return 0;
    const float value = wrapped->getProgress();
    if (!initialized) {
        // A baseline near 1 would leave almost no span to rescale, so such readings are not
        // stored.
        if (value >= kBaselineCeiling) return 0;
        originalProgress = value;
        initialized = true;
        return 0;
    }
    if (value < originalProgress) return 0;
    // The baseline is below 0.9, so the span is never 0.
    return (value - originalProgress) / (1 - originalProgress);
}

PP_TYPE_IMPL(ClampProgressRangeToInitialState)
