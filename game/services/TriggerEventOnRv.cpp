/*
 * Requests a rewarded ad and turns the three possible callbacks into flags and scene events. Each
 * callback holds a handle to the component and forwards to one handler. The granted and closed
 * handlers set their flag before invoking their event, so listeners already see the new state. A
 * new request does not clear the flags, so after a second enabling they may still tell of an
 * earlier ad.
 */
#include "game/services/TriggerEventOnRv.h"

#include "game/services/AudioManager.h"

void TriggerEventOnRv::describe(engine::TypeBuilder<TriggerEventOnRv>& t) {
    t.field("successHandler", &TriggerEventOnRv::successHandler)
        .field("closedHandler", &TriggerEventOnRv::closedHandler)
        .field("ignoredHandler", &TriggerEventOnRv::ignoredHandler)
        .field("adPlacement", &TriggerEventOnRv::adPlacement)
        .field("buttonForAdNotFoundFeedback", &TriggerEventOnRv::buttonForAdNotFoundFeedback)
        .field("playHappyVoice", &TriggerEventOnRv::playHappyVoice)
        .field("closed", &TriggerEventOnRv::closed)
        .field("rewarded", &TriggerEventOnRv::rewarded)
        .operation("showRv", &TriggerEventOnRv::showRv)
        .operation("handleClosed", &TriggerEventOnRv::handleClosed)
        .operation("handleIgnored", &TriggerEventOnRv::handleIgnored);
}

void TriggerEventOnRv::showRv() {
    const engine::Handle<AdManager> ads = AdManager::Instance();
    const engine::Handle<TriggerEventOnRv> self = this;
    ads->showRewardAd(
        adPlacement, buttonForAdNotFoundFeedback.get(),
        [self] {
            if (self) self->handleSucccess();
        },
        [self] {
            if (self) self->handleClosed();
        },
        [self] {
            if (self) self->handleIgnored();
        });
}

void TriggerEventOnRv::handleSucccess() {
    rewarded = true;
    successHandler.invoke();
    // The success event has fired by now, so this return skips only the voice.
    if (!playHappyVoice) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->playHappyVoice();
}

void TriggerEventOnRv::handleClosed() {
    closed = true;
    closedHandler.invoke();
}

void TriggerEventOnRv::handleIgnored() {
    // This outcome sets no flag; the event is its only trace.
    ignoredHandler.invoke();
}

PP_TYPE_IMPL(TriggerEventOnRv)
