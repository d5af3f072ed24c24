/*
 * Leads a click on play to handleRewardGranted by one of two ways: directly when rv is off, or
 * through the ad manager's grant callback. The grant is recorded before onReward fires, and setRv
 * reads that record back when a screen sets the button up. The click and ad handlers are virtual
 * and are reached through this object, so a subclass can replace one step and keep the rest.
 */
#include "game/ui/rewards/PlayRvButton.h"

#include "engine/scene/game_object.h"
#include "engine/settings/settings.h"
#include "game/util/PersistenceUtils.h"

void PlayRvButton::describe(engine::TypeBuilder<PlayRvButton>& t) {
    t.field("placement", &PlayRvButton::placement)
        .field("onReward", &PlayRvButton::onReward)
        .field("onNoThanks", &PlayRvButton::onNoThanks)
        .field("playButton", &PlayRvButton::playButton)
        .field("noThanksButton", &PlayRvButton::noThanksButton)
        .field("rvIcon", &PlayRvButton::rvIcon)
        .field("text", &PlayRvButton::text)
        .field("localizedText", &PlayRvButton::localizedText)
        .field("showNoThanks", &PlayRvButton::showNoThanks)
        .field("rv", &PlayRvButton::rv)
        .field("rememberRvGrantedKey", &PlayRvButton::rememberRvGrantedKey)
        .operation("handlePlayClick", &PlayRvButton::handlePlayClick)
        .operation("handleNoThanksClick", &PlayRvButton::handleNoThanksClick)
        .operation("setRv", &PlayRvButton::setRv);
}

void PlayRvButton::start() {
    if (engine::Button* play = playButton.get())
        play->onClick.addListener([this] { handlePlayClick(); }, this);
    if (engine::Button* noThanks = noThanksButton.get())
        noThanks->onClick.addListener([this] { handleNoThanksClick(); }, this);
    // Both flags are read once, here. A later setRv neither starts the reveal nor cancels one that
    // is waiting.
    if (showNoThanks && rv) startTask(revealNoThanks());
}

engine::Task PlayRvButton::revealNoThanks() {
    co_await engine::waitSeconds(kNoThanksDelay);
    if (engine::Button* noThanks = noThanksButton.get()) noThanks->gameObject().setActive(true);
}

void PlayRvButton::handlePlayClick() {
    if (!rv) {
        handleRewardGranted();
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        // Without an ad manager the click counts as ignored and no reward is given.
        handleIgnored();
        return;
    }
    // The ad may outlive this button, so the callbacks test a handle before calling into it.
    const engine::Handle<PlayRvButton> self = this;
    engine::Button* play = playButton.get();
    ads->showRewardAd(
        placement, play ? &play->gameObject().transform() : nullptr,
        [self] {
            if (self) self->handleRewardGranted();
        },
        [self] {
            if (self) self->handleClosed();
        },
        [self] {
            if (self) self->handleIgnored();
        });
}

void PlayRvButton::handleNoThanksClick() {
    onNoThanks.invoke();
}

void PlayRvButton::handleRewardGranted() {
    // Runs for a free grant as well, so the key is marked even when no video was played. Marking
    // first lets a listener of onReward that calls setRv or wasRvWatched see the new state.
    markRvWatched(rememberRvGrantedKey);
    onReward.invoke();
}

std::string PlayRvButton::getRvKeyForButton(std::string_view key) {
    if (key.empty()) return "";
    return kKeyPrefix + std::string(key);
}

bool PlayRvButton::wasRvWatched(std::string_view key) {
    // No key means there is nothing to remember, and callers that need to tell this case apart
    // must test the key themselves.
    if (key.empty()) return true;
    return PersistenceUtils::getPersistedBool(getRvKeyForButton(key), false);
}

void PlayRvButton::markRvWatched(std::string_view key) {
    if (key.empty()) return;
    PersistenceUtils::setPersistedBool(getRvKeyForButton(key), true);
    engine::Settings::instance().save();
}

void PlayRvButton::setRv(bool value) {
    // The test for an empty key is needed because wasRvWatched answers true for one, which would
    // turn the video off for each button without a key. With a key that is already marked,
    // setRv(true) leaves rv false.
    rv = value && !(!rememberRvGrantedKey.empty() && wasRvWatched(rememberRvGrantedKey));
    if (engine::Image* icon = rvIcon.get()) icon->gameObject().setActive(rv);
}

void PlayRvButton::setText(const engine::LocalizedString& localizedString, const std::string& t) {
    // The localized string takes precedence, and t is not used as a fallback when there is no
    // binding to receive it. If both are empty the label keeps its text.
    if (!localizedString.isEmpty()) {
        if (engine::LocalizedText* binding = localizedText.get()) {
            binding->setStringReference(localizedString);
            binding->setEnabled(true);
        }
    } else if (!t.empty()) {
        if (engine::Text* label = text.get()) label->setText(t);
    }
}

PP_TYPE_IMPL(PlayRvButton)
