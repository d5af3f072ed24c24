#include "game/guidepoints/AndProgressProvider.h"

float AndProgressProvider::getProgress() {
    if (!areConditionsMet()) return 0;
    float sum = 0;
    int count = 0;
    for (const engine::Handle<ProgressProvider>& handle : providers) {
        ProgressProvider* provider = handle.get();
        if (!provider || provider->shouldIgnore()) continue;
        sum += provider->getProgress();
        ++count;
    }
    return count == 0 ? 1.f : sum / float(count);
}
