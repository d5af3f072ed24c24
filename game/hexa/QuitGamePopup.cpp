/*
 * Handles the confirmed exit from a board: the popup closes first, then a life is taken if a lives
 * counter exists, and last the game manager goes home.
 */
#include "game/hexa/QuitGamePopup.h"

#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/LivesManager.h"

namespace Hexa {

void QuitGamePopup::describe(engine::TypeBuilder<QuitGamePopup>& t) {
    t.operation("BackToHome", &QuitGamePopup::backToHome);
}

void QuitGamePopup::backToHome() {
    AudioManager::play(&AudioManager::clickSound);
    hideView();
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (LivesManager* lives = game->livesManager.get()) lives->consumeLife();
    game->backToHome();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::QuitGamePopup)
