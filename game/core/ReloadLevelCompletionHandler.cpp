/*
 * Answers a completed level by asking the game manager for a transition; without a manager nothing
 * happens.
 */
#include "game/core/ReloadLevelCompletionHandler.h"

#include "game/core/GameManager.h"

void ReloadLevelCompletionHandler::handleCompletion(Level*) {
    if (GameManager* manager = GameManager::Instance())
        manager->transitionToNextLevel(true, true, nullptr, nullptr);
}

PP_TYPE_IMPL(ReloadLevelCompletionHandler)
