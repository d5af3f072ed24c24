/*
 * Routes a press by button kind: Continue acts directly, Skip goes through a rewarded ad, and both
 * end in the one-argument virtual handler, so a subclass changes the action for both by overriding
 * that.
 */
#include "game/core/ContinueButtonBehavior.h"

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/core/Level.h"

void ContinueButtonBehavior::handleButtonClicked(engine::Button* button, ContinueButtonType type) {
    if (type != ContinueButtonType::Skip) {
        handleButtonClicked(button);
        return;
    }
    GameServices* services = GameServices::Instance();
    // Without the services there is no ad and no skip: the button stays shown and the level
    // unmarked.
    if (!services) return;
    // The callback may run much later, so it holds handles, not raw pointers, and does nothing
    // once the behaviour is gone.
    const engine::Handle<ContinueButtonBehavior> self(this);
    const engine::Handle<engine::Button> pressed(button);
    services->showRewardAd(kSkipPlacement, &transform(), [self, pressed] {
        if (ContinueButtonBehavior* behavior = self.get()) behavior->handleRewardSkipLevel(pressed.get());
    });
}

void ContinueButtonBehavior::handleButtonClicked(engine::Button* button) {
    if (GameManager* game = GameManager::Instance()) game->handleLevelSkipped();
    hideButtonAndMarkLevel(button);
}

// Tolerates a null button, game or level; each part is done independently.
void ContinueButtonBehavior::hideButtonAndMarkLevel(engine::Button* button) {
    if (button) button->gameObject().setActive(false);
    GameManager* game = GameManager::Instance();
    if (Level* level = game ? game->level.get() : nullptr) level->wasContinueButtonUsed = true;
}

void AdvanceLevelContinueButtonBehavior::handleButtonClicked(engine::Button* button) {
    // skipAndAdvanceLoadedLevel reports the skip itself.
    hideButtonAndMarkLevel(button);
    if (GameManager* game = GameManager::Instance()) game->skipAndAdvanceLoadedLevel();
}

void AdvanceCutSceneContinueButtonBehavior::handleButtonClicked(engine::Button* button) {
    ContinueButtonBehavior::handleButtonClicked(button);
    // The task finishes at once and adds nothing to the base's work.
    startTask(doAfterClick());
}

PP_TYPE_IMPL(ContinueButtonBehavior)
PP_TYPE_IMPL(FinishLevelContinueButtonBehavior)
PP_TYPE_IMPL(AdvanceLevelContinueButtonBehavior)
PP_TYPE_IMPL(AdvanceCutSceneContinueButtonBehavior)
