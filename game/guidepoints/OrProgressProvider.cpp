/*
 * Checks the conditions before polling the children, so a blocked call returns 0 and leaves
 * lastProgress as it was; a child's shouldIgnore is not consulted here.
 */
#include "game/guidepoints/OrProgressProvider.h"

#include <algorithm>

float OrProgressProvider::getProgress() {
    if (!areConditionsMet()) return 0;
    float best = 0;
    for (const engine::Handle<ProgressProvider>& handle : providers)
        if (ProgressProvider* provider = handle.get()) best = std::max(best, provider->getProgress());
    lastProgress = best;
    return lastProgress;
}

PP_TYPE_IMPL(OrProgressProvider)
