/*
 * Starts a timed wait at start and hides the continue button of the enclosing level's HUD on
 * disable. The two do not depend on each other: hideButton finds the level afresh on each call, so
 * it works whether or not the wait was started or has ended.
 */
#include "game/core/ShowContinueButtonWithDelay.h"

#include "game/core/FeatureFlags.h"
#include "game/core/GameScreen.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"

void ShowContinueButtonWithDelay::describe(engine::TypeBuilder<ShowContinueButtonWithDelay>& t) {
    t.field("skipDelay", &ShowContinueButtonWithDelay::skipDelay)
        .field("additionalDelayIfSkipUnavailable",
               &ShowContinueButtonWithDelay::additionalDelayIfSkipUnavailable)
        .field("behavior", &ShowContinueButtonWithDelay::behavior)
        .field("allowSkipButton", &ShowContinueButtonWithDelay::allowSkipButton)
        .operation("hideButton", &ShowContinueButtonWithDelay::hideButton);
}

void ShowContinueButtonWithDelay::start() {
    // Recorded ads show the level without the button's offer.
    if (FeatureFlags* flags = FeatureFlags::Instance(); flags && flags->recordingAd.enabled()) return;
    startTask(doWaitForSkip());
}

engine::Task ShowContinueButtonWithDelay::doWaitForSkip() {
    // The wait ends the offer's time; the button itself is shown by whoever needs it, not from here.
    co_await engine::waitSeconds(skipDelay);
}

void ShowContinueButtonWithDelay::onDisable() {
    // Also runs when start() returned early for a recording, so the button is hidden in that case
    // too.
    hideButton();
}

void ShowContinueButtonWithDelay::hideButton() {
    Level* level = TransformExtensionsPR::findParent<Level>(&transform(), true);
    if (!level) return;
    // levelUi may be empty or another kind of UI than LevelHud. The cast gives null for both, and
    // nothing is hidden.
    if (auto* hud = dynamic_cast<LevelHud*>(level->levelUi.get())) hud->hideContinueButton();
}

bool ShowContinueButtonWithDelay::isSpecialLevel() {
    Level* level = TransformExtensionsPR::findParent<Level>(&transform(), true);
    // Outside a level the answer is false.
    return level && level->isSpecial();
}

PP_TYPE_IMPL(ShowContinueButtonWithDelay)
