/*
 * Averages the children behind a condition gate; a null or ignored child still counts in the
 * divisor, so 1, 1 and an ignored one give 2/3.
 */
#include "game/guidepoints/AndProgressProvider.h"

float AndProgressProvider::getProgress() {
    if (!areConditionsMet()) return 0;
    if (providers.empty()) return 1;
    float sum = 0;
    for (const engine::Handle<ProgressProvider>& handle : providers) {
        ProgressProvider* provider = handle.get();
        if (provider && !provider->shouldIgnore()) sum += provider->getProgress();
    }
    lastProgress = sum / float(providers.size());
    return lastProgress;
}

PP_TYPE_IMPL(AndProgressProvider)
