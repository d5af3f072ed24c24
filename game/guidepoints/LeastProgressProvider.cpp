/*
 * Folds the children with a minimum seeded with 1, so an empty, dead or wholly ignored list reads
 * as 1; lastProgress records each result.
 */
#include "game/guidepoints/LeastProgressProvider.h"

#include <algorithm>

float LeastProgressProvider::getProgress() {
    float least = 1;
    for (const engine::Handle<ProgressProvider>& handle : providers) {
        ProgressProvider* provider = handle.get();
        if (provider && !provider->shouldIgnore()) least = std::min(least, provider->getProgress());
    }
    lastProgress = least;
    return lastProgress;
}

PP_TYPE_IMPL(LeastProgressProvider)
