/*
 * Fills the little scale on start and leads from the continue click to the next level. The click
 * starts the button's slide and doAdvance together, without waiting for the slide to end.
 * doAdvance creates a separate loading object whose callback destroys this screen and then has the
 * GameManager advance.
 */
#include "game/balancescale/ui/BalanceScaleLevelCompleteUI.h"

#include "engine/scene/game_object.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/balancescale/ui/CompletionScalePanel.h"
#include "game/balancescale/ui/TransitionThroughLoadingScreen.h"
#include "game/core/GameManager.h"

namespace BalanceScale {

void BalanceScaleLevelCompleteUI::describe(engine::TypeBuilder<BalanceScaleLevelCompleteUI>& t) {
    t.field("continueButton", &BalanceScaleLevelCompleteUI::continueButton)
        .field("completionScalePanel", &BalanceScaleLevelCompleteUI::completionScalePanel)
        .operation("handleContinueButtonClick", &BalanceScaleLevelCompleteUI::handleContinueButtonClick);
}

void BalanceScaleLevelCompleteUI::start() {
    LevelCompleteUI::start();
    if (CompletionScalePanel* panel = completionScalePanel.get()) panel->addSlabs();
}

void BalanceScaleLevelCompleteUI::handleContinueButtonClick() {
    if (!inputEnabled) return;
    // Cleared before anything starts, so a second click during the slide cannot advance again.
    inputEnabled = false;
    if (engine::Button* button = continueButton.get())
        engine::tween::anchorPosY(&engine::RectTransform::of(button->gameObject()), kContinueSlide,
                                  kContinueSlideSeconds)
            .setRelative()
            .setEase(engine::Ease::InBack);
    startTask(doAdvance(0));
}

engine::Task BalanceScaleLevelCompleteUI::doAdvance(float delay) {
    if (delay > 0) co_await engine::waitSeconds(delay);
    // Worked out now and captured by value, because this screen is gone by the time the level
    // advances.
    const bool showAd = !showAdOnStart && allowShowingAdOnEnd;
    auto* object = engine::GameObject::create(TransitionThroughLoadingScreen::kObjectName);
    auto* loading = object->addComponent<TransitionThroughLoadingScreen>();
    // Runs under the full cover: the screen goes at once, so no fading copy of it shows over the next level
    // once the cover lifts.
    const engine::Handle<engine::GameObject> screen(&gameObject());
    // Captures a handle and a bool, not `this`, since the callback destroys the object this
    // component sits on.
    loading->onCompleted = [showAd, screen]() -> engine::Task {
        if (engine::GameObject* shown = screen.get()) engine::destroy(shown);
        GameManager* manager = GameManager::Instance();
        if (!manager) return {};
        // The action runs later, so it looks the manager up again through a handle and does
        // nothing if it is gone.
        const engine::Handle<GameManager> game(manager);
        return manager->doExecuteActionAfterDelay(0, [game, showAd] {
            if (GameManager* m = game.get()) m->handleAdvanceLevel(false, false, true, showAd, nullptr);
        });
    };
    // Started last, once onCompleted is in place.
    loading->transition();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::BalanceScaleLevelCompleteUI)
