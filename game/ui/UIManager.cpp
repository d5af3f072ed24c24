/*
 * Runs a screen from creation to removal: it finds its safe area and canvas and fades its graphics
 * in, turns button clicks into calls on GameManager, and leaves by blocking input, fading out and
 * destroying its object. inputEnabled ties the clicks to the exit, since the one-shot handlers
 * test and clear it and hiding clears it too. The timed steps are tasks, so a hide returns at once
 * and the destruction follows when its wait ends. start() stamps the time from which the click and
 * modal guards measure.
 */
#include "game/ui/UIManager.h"

#include <nlohmann/json.hpp>

#include "engine/input/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/services/AdManager.h"
#include "game/services/KestraneApiWrapper.h"
#include "game/services/VibrationManager.h"
#include "game/ui/SafeArea.h"
#include "game/util/TransformUtils.h"

// hideAndDestroy is overloaded, so its address alone would be ambiguous; the lambda picks the
// version without a duration.
void UIManager::describe(engine::TypeBuilder<UIManager>& t) {
    t.field("inputEnabled", &UIManager::inputEnabled)
        .field("fadeIn", &UIManager::fadeIn)
        .operation("handleAdvanceLevelClick", &UIManager::handleAdvanceLevelClick)
        .operation("handleSkipLevelAfterFailureClick", &UIManager::handleSkipLevelAfterFailureClick)
        .operation("handleRestartGameAfterFailureClick", &UIManager::handleRestartGameAfterFailureClick)
        .operation("handleRestartGameAfterSuccessClick", &UIManager::handleRestartGameAfterSuccessClick)
        .operation("handleRestartGameDuringGameplayClick", &UIManager::handleRestartGameDuringGameplayClick)
        .operation("handleStartLevel", &UIManager::handleStartLevel)
        .operation("handleSkipClick", &UIManager::handleSkipClick)
        .operation("vibrateButtonClick", &UIManager::vibrateButtonClick)
        .operation("dismissModal", &UIManager::dismissModal)
        .operation("hideAndDestroy",
                   [](UIManager& self, const engine::OperationArg&) { self.hideAndDestroy(); })
        .operation("debugAction1", &UIManager::debugAction1)
        .operation("debugAction2", &UIManager::debugAction2);
}

void UIManager::awake() {
    safeArea = TransformUtils::find<SafeArea>(&transform(), 5, false);
    canvas = TransformUtils::find<engine::Canvas>(&transform(), 5, false);
    if (fadeIn) fadeInAllImages(kFadeInDuration);
}

// Clears fadeIn only for the call and then restores it, so the field keeps its configured value.
// The call is qualified so that it runs this class's awake and not an override, which may itself
// be the caller.
void UIManager::awakeWithoutFadeIn() {
    const bool fade = fadeIn;
    fadeIn = false;
    UIManager::awake();
    fadeIn = fade;
}

void UIManager::start() {
    enabledTimestamp = engine::Time::time();
    evaluateWideAspectRatio();
}

bool UIManager::isClickRightAfterEnabling() {
    return engine::Time::time() - enabledTimestamp < kClickGuardSeconds;
}

template <class F>
void UIManager::oneShot(F&& action) {
    if (!inputEnabled) return;
    action();
    // Cleared even when the action found no GameManager, so the click is spent either way.
    inputEnabled = false;
}

void UIManager::handleAdvanceLevelClick() {
    oneShot([] {
        if (GameManager* game = GameManager::Instance())
            game->handleAdvanceLevel(true, true, true, true, nullptr);
    });
}

void UIManager::handleSkipLevelAfterFailureClick() {
    oneShot([] {
        if (GameManager* game = GameManager::Instance()) game->skipAndAdvanceLoadedLevel();
    });
}

void UIManager::handleRestartGameAfterFailureClick() {
    oneShot([] {
        // The second argument is false after a first failure (1 > 1 does not hold) and true from
        // the second failure in a row on.
        if (GameManager* game = GameManager::Instance())
            game->handleRestartGame(false, game->numberOfLevelFailsInARow > 1);
    });
}

void UIManager::handleRestartGameAfterSuccessClick() {
    oneShot([] {
        if (GameManager* game = GameManager::Instance()) game->handleRestartGame(true, true);
    });
}

void UIManager::handleRestartGameDuringGameplayClick() {
    oneShot([] {
        // Raised before the restart is requested, so whatever the restart runs already sees it.
        KestraneApiWrapper::avoidIssuingStartEventNextTime = true;
        const AdManager* ads = AdManager::Instance();
        if (GameManager* game = GameManager::Instance())
            game->handleRestartGame(true, ads && ads->hasItBeenVeryLongSinceLastAd());
    });
}

void UIManager::handleStartLevel() {
    oneShot([] {
        if (GameManager* game = GameManager::Instance()) game->handleLevelStarted();
    });
}

void UIManager::handleSkipClick() {
    Level* level = TransformUtils::findInScene<Level>(2);
    if (!level) return;
    level->handleSkip();
    if (GameManager* game = GameManager::Instance()) game->showGameplayUi();
}

void UIManager::vibrateButtonClick() {
    VibrationManager::vibrateLightImpact();
}

void UIManager::dismissModal() {
    if (modalDismissed) return;
    // The comparison is strict, so a tap at exactly 0.75 s is still ignored. An ignored tap leaves
    // modalDismissed clear, and a later one can still close the screen.
    if (engine::Time::time() - enabledTimestamp > kModalGuardSeconds) {
        modalDismissed = true;
        hideAndDestroy();
    }
}

// Forwards to the virtual overload with a duration, so a subclass that overrides that one alone
// changes both ways of hiding.
void UIManager::hideAndDestroy() {
    hideAndDestroy(kDefaultHideDuration);
}

void UIManager::hideAndDestroy(float duration) {
    inputEnabled = false;
    fadeOutAllImages(duration);
    // Waits as long as the fade lasts, so the graphics have their time to reach 0 before the
    // object goes.
    startTask(doDestroyAfter(duration));
}

engine::Task UIManager::doDestroyAfter(float duration) {
    co_await engine::waitSeconds(duration);
    engine::destroy(&gameObject());
}

void UIManager::hideAndDestroyAfterDelay(float delay, float duration) {
    startTask(doHideAndDestroyAfterDelay(delay, duration));
}

engine::Task UIManager::doHideAndDestroyAfterDelay(float delay, float duration) {
    // Until the delay is over nothing changes: inputEnabled stays as it was and clicks are still
    // accepted.
    co_await engine::waitSeconds(delay);
    hideAndDestroy(duration);
}

void UIManager::fadeInAllImages(float duration) {
    isFading = true;
    startTask(doClearFading(duration));
    fadeAllImages(&transform(), -1, duration);
}

void UIManager::fadeOutAllImages(float duration) {
    isFading = true;
    startTask(doClearFading(duration));
    fadeAllImages(&transform(), 0, duration);
}

engine::Task UIManager::doClearFading(float duration) {
    // The flag follows the clock and not the tweens: it drops after `duration` seconds even if
    // there was no graphic to fade.
    co_await engine::waitSeconds(duration);
    isFading = false;
}

void UIManager::fadeAllImages(engine::Transform* root, float targetAlpha, float duration) {
    if (!root) return;
    for (engine::Graphic* graphic : root->gameObject().getComponents<engine::Graphic>()) {
        // Graphics skipped here keep their alpha, so one that is activated later in a fade does
        // not join it.
        if (!graphic->gameObject().activeInHierarchy()) continue;
        auto get = [graphic] { return graphic->color(); };
        auto set = [graphic](engine::Color c) { graphic->setColor(c); };
        if (targetAlpha < 0) {
            // Read before it is zeroed, because it is the target of the tween: a graphic at 0.6
            // drops to 0 and rises back to 0.6.
            const float alpha = graphic->alpha();
            graphic->setAlpha(0);
            engine::Tweens::toAlpha(graphic, get, set, alpha, duration);
        } else if (duration > 0) {
            engine::Tweens::toAlpha(graphic, get, set, targetAlpha, duration);
        } else {
            graphic->setAlpha(targetAlpha);
        }
    }
    for (engine::Transform* child : root->children())
        fadeAllImages(child, targetAlpha, duration);
}

float UIManager::getWideAspectRatio() {
    const float ratio = float(engine::Screen::width()) / float(engine::Screen::height());
    if (ratio <= 0.5f) return 0;
    // Linear between the two bounds: a 1080 by 1920 screen has the ratio 0.5625 and gives about
    // 0.21, one of 3 by 4 has 0.75 and gives about 0.83.
    if (ratio < 0.8f) return (ratio - 0.5f) / 0.3f;
    return 1;
}

PP_TYPE_IMPL(UIManager)
