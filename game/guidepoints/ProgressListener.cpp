/*
 * Turns a polled provider value into listener calls, with readProgress as the one place where
 * change detection, easing and scaling happen. The frame and physics hooks call it when updateType
 * matches; the end-of-frame mode uses a task started in onEnable instead. lastProgress carries the
 * state between readings, and its default of -1 lets a first reading of 0 through.
 */
#include "game/guidepoints/ProgressListener.h"

#include "engine/time/time.h"
#include "game/core/ProgressProvider.h"

void ProgressListener::describe(engine::TypeBuilder<ProgressListener>& t) {
    t.field("listeners", &ProgressListener::listeners)
        .field("progressProvider", &ProgressListener::progressProvider)
        .field("lastProgress", &ProgressListener::lastProgress)
        .field("offset", &ProgressListener::offset)
        .field("multiplier", &ProgressListener::multiplier)
        .field("ease", &ProgressListener::ease)
        .field("updateType", &ProgressListener::updateType)
        .field("applyTimeScale", &ProgressListener::applyTimeScale);
}

void ProgressListener::readProgress() {
    ProgressProvider* provider = progressProvider.get();
    if (!provider) return;
    const float progress = provider->getProgress();
    if (progress == lastProgress) return;
    lastProgress = progress;
    const float value = ease == engine::Ease::Linear ? progress : engine::easedValue(ease, 0, 1, progress);
    // With offset 1 and multiplier 2, a linear progress of 0.25 gives 1.5.
    float result = offset + value * multiplier;
    if (applyTimeScale) {
        result *= engine::Time::deltaTime();
        // The next reading compares raw progress with this scaled result: with offset 0 and
        // multiplier 1, a steady 0.5 at a delta of 0.02 stores 0.01, so it is told again.
        lastProgress = result;
    }
    listeners.invoke(result);
}

void ProgressListener::onEnable() {
    // A reader from an earlier enabling is still alive after a disable, so the running check keeps
    // repeated enabling from stacking up readers.
    if (updateType == CameraMultiTarget::UpdateType::EndOfFrame && !endOfFrameReader_.isRunning())
        endOfFrameReader_ = startTask(doReadAtEndOfFrame());
}

engine::Task ProgressListener::doReadAtEndOfFrame() {
    // Disabling the component does not end its tasks, so the reader skips the frames it is disabled in.
    for (;;) {
        co_await engine::endOfFrame();
        if (enabled()) readProgress();
    }
}

PP_TYPE_IMPL(ProgressListener)
