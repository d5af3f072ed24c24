/*
 * Decides once, at start, whether skipping is offered: a count of 1 hides the button, 2 shows it,
 * and no game manager hides it.
 */
#include "game/ui/LevelFailedUI.h"

#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"

void LevelFailedUI::start() {
    UIManager::start();
    const GameManager* game = GameManager::Instance();
    if (engine::Button* skip = skipButton.get())
        skip->gameObject().setActive(game && game->numberOfLevelFailsInARow > 1);
}

PP_TYPE_IMPL(LevelFailedUI)
