/*
 * Holds the game's pause while the screen is enabled, and on exit asks GameManager for the next
 * level before closing. The pointer to the hold doubles as the mark that one has been taken.
 */
#include "game/ui/LevelSelectionUI.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/GameManager.h"
#include "game/services/AdManager.h"
#include "game/ui/LevelSelectionButton.h"
#include "game/util/ReleaseFlag.h"

void LevelSelectionUI::describe(engine::TypeBuilder<LevelSelectionUI>& t) {
    t.field("buttonPrefab", &LevelSelectionUI::buttonPrefab)
        .field("buttons", &LevelSelectionUI::buttons)
        .field("scrollRect", &LevelSelectionUI::scrollRect)
        .field("buttonContainer", &LevelSelectionUI::buttonContainer)
        .operation("handleExitClick", &LevelSelectionUI::handleExitClick);
}

void LevelSelectionUI::onEnable() {
    UIManager::onEnable();
    // Enabling again with a hold in hand takes no second one, so a single release in onDisable()
    // is enough.
    if (paused) return;
    if (GameManager* game = GameManager::Instance()) paused = game->paused.enable();
}

void LevelSelectionUI::onDisable() {
    if (paused) {
        paused->release();
        paused.reset();
    }
    UIManager::onDisable();
}

void LevelSelectionUI::handleExitClick() {
    if (!inputEnabled) return;
    if (GameManager* game = GameManager::Instance()) {
        const AdManager* ads = AdManager::Instance();
        // A missing AdManager counts as no ad required.
        game->transitionToNextLevel(true, ads && ads->requireAdWhenNavigatingToNextLevel, nullptr, nullptr);
    }
    hideAndDestroy();
    // Stops a second click while the screen is closing from asking for another transition.
    inputEnabled = false;
}

PP_TYPE_IMPL(LevelSelectionUI)
