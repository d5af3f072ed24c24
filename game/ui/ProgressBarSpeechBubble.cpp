/*
 * Requests a progress bubble from the scene's SpeechBubbleUI after a delay and withdraws it on
 * disable. This object's transform identifies the bubble in both calls, and showCoroutine holds
 * the show while it is pending.
 */
#include "game/ui/ProgressBarSpeechBubble.h"

#include "engine/scene/transform.h"
#include "game/core/ProgressProvider.h"
#include "game/ui/SpeechBubbleUI.h"
#include "game/util/TransformUtils.h"

void ProgressBarSpeechBubble::describe(engine::TypeBuilder<ProgressBarSpeechBubble>& t) {
    t.field("delayBeforeShowing", &ProgressBarSpeechBubble::delayBeforeShowing)
        .field("title", &ProgressBarSpeechBubble::title)
        .field("progressProvider", &ProgressBarSpeechBubble::progressProvider)
        .field("color", &ProgressBarSpeechBubble::color);
}

void ProgressBarSpeechBubble::onEnable() {
    LocalizedStringComponent::onEnable();
    showCoroutine = startTask(doShow());
}

engine::Task ProgressBarSpeechBubble::doShow() {
    co_await engine::waitSeconds(delayBeforeShowing);
    // The provider, title and color are read after the wait, so changes made during it count.
    // Without a host at this moment nothing is shown until the next enable.
    if (SpeechBubbleUI* host = TransformUtils::findInScene<SpeechBubbleUI>(3))
        host->addProgressBarSpeechBubble(progressProvider.get(), &transform(), getLocalizedStringKeyId(),
                                         title, color);
    // Cleared so that onDisable does not stop a task that has already finished.
    showCoroutine = {};
}

void ProgressBarSpeechBubble::onDisable() {
    LocalizedStringComponent::onDisable();
    if (SpeechBubbleUI* host = TransformUtils::findInScene<SpeechBubbleUI>(3))
        host->removeSpeechBubble(&transform(), true);
    if (showCoroutine) stopTask(showCoroutine);
    showCoroutine = {};
}

PP_TYPE_IMPL(ProgressBarSpeechBubble)
