/*
 * Polls a guide point and passes its reshaped progress on when it changes. The task launched at
 * start sleeps until each end of frame, then lets readProgress compare the reading with
 * lastProgress, the only state carried between frames.
 */
#include "game/guidepoints/GuidePointProgressListener.h"

#include <algorithm>
#include <cmath>

#include "game/guidepoints/GuidePoint.h"

namespace {

// The tolerance is relative: around 0.5, differences below 5e-7 count as equal. Against exactly 0,
// a nonzero value counts as a change, and two zeros are equal only through the first test, since 0
// < 0 fails.
bool nearlyEqual(float a, float b) {
    return a == b || std::fabs(a - b) < 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

void GuidePointProgressListener::describe(engine::TypeBuilder<GuidePointProgressListener>& t) {
    t.field("guidePoint", &GuidePointProgressListener::guidePoint)
        .field("listeners", &GuidePointProgressListener::listeners)
        .field("lastProgress", &GuidePointProgressListener::lastProgress)
        .field("reverseProgress", &GuidePointProgressListener::reverseProgress)
        .field("progressBase", &GuidePointProgressListener::progressBase)
        .field("progressScale", &GuidePointProgressListener::progressScale)
        .field("waitForEndOfFrame", &GuidePointProgressListener::waitForEndOfFrame)
        .field("clampValues", &GuidePointProgressListener::clampValues);
}

void GuidePointProgressListener::start() {
    if (waitForEndOfFrame) startTask(doReadAtEndOfFrame());
}

void GuidePointProgressListener::readProgress() {
    GuidePoint* point = guidePoint.get();
    if (!point) return;
    const float progress = point->getProgress();
    if (nearlyEqual(progress, lastProgress)) return;
    // The raw reading is remembered even when nobody listens, so a listener added later hears
    // nothing until progress changes again.
    lastProgress = progress;
    if (!listeners.hasListeners()) return;
    // With base 0.2, scale 0.5 and reverseProgress, a progress of 0.4 gives 0.2 + 0.6 * 0.5 = 0.5.
    float out = progressBase + (reverseProgress ? 1 - progress : progress) * progressScale;
    if (clampValues) out = std::clamp(out, 0.f, 1.f);
    listeners.invoke(out);
}

engine::Task GuidePointProgressListener::doReadAtEndOfFrame() {
    for (;;) {
        co_await engine::endOfFrame();
        if (!isActiveAndEnabled()) co_return;
        readProgress();
    }
}

PP_TYPE_IMPL(GuidePointProgressListener)
