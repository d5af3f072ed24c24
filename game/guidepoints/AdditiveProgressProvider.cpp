/*
 * Subtracts the children's summed shortfalls from 1: children at 0.75 and 0.5 give 0.25, and a
 * null handle subtracts nothing.
 */
#include "game/guidepoints/AdditiveProgressProvider.h"

float AdditiveProgressProvider::getProgress() {
    if (providers.empty()) return 1;
    float lacking = 0;
    for (const engine::Handle<ProgressProvider>& handle : providers)
        if (ProgressProvider* provider = handle.get()) lacking += 1 - provider->getProgress();
    lastProgress = 1 - lacking;
    return lastProgress;
}

PP_TYPE_IMPL(AdditiveProgressProvider)
