/*
 * Shows the game manager's progress on the home screen and turns button presses into a click sound
 * and, for Play, a new board. It keeps no progress itself: initView() copies the current values
 * into the widgets, so they change only when it runs again.
 */
#include "game/hexa/HomeView.h"

#include <string>

#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/LivesManager.h"

namespace Hexa {

void HomeView::describe(engine::TypeBuilder<HomeView>& t) {
    t.field("currentLevelTxt", &HomeView::currentLevelTxt)
        .field("spinProgressTxt", &HomeView::spinProgressTxt)
        .field("spinProgressBar", &HomeView::spinProgressBar)
        .field("onGameStarted", &HomeView::onGameStarted)
        .operation("PlayGame", &HomeView::playGame)
        .operation("ShowSetting", &HomeView::showSetting)
        .operation("ShowQuest", &HomeView::showQuest)
        .operation("ShowDaily", &HomeView::showDaily)
        .operation("ShowLuckyWheel", &HomeView::showLuckyWheel);
}

// Without a game manager the widgets keep what they show; each widget is optional and is skipped
// when its handle is empty.
void HomeView::initView() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    if (engine::Text* text = currentLevelTxt.get()) text->setText(game->levelText());
    // The casts keep the fraction: 2 of 5 steps fills 0.4 of the bar, where an integer division
    // would give 0.
    if (engine::Image* bar = spinProgressBar.get())
        bar->setFillAmount(float(game->currentLuckyWheel) / float(GameManager::kLuckyWheelSteps));
    if (engine::Text* text = spinProgressTxt.get())
        text->setText(std::to_string(game->currentLuckyWheel) + "/" +
                      std::to_string(GameManager::kLuckyWheelSteps));
}

void HomeView::playGame() {
    AudioManager::play(&AudioManager::clickSound);
    // The click has already sounded when Play is refused for want of a game, a lives manager or a
    // life. No life is taken here.
    GameManager* game = GameManager::Instance();
    const LivesManager* lives = game ? game->livesManager.get() : nullptr;
    if (!game || !lives || lives->lives <= 0) return;
    game->playGame();
    // Raised after playGame(), so that listeners find the board already started.
    onGameStarted.invoke();
}

void HomeView::showSetting() {
    AudioManager::play(&AudioManager::clickSound);
}

void HomeView::showQuest() {
    AudioManager::play(&AudioManager::clickSound);
}

void HomeView::showDaily() {
    AudioManager::play(&AudioManager::clickSound);
}

void HomeView::showLuckyWheel() {
    const GameManager* game = GameManager::Instance();
    // Clicks only on a full wheel: silent at 4 of 5, heard at 5.
    if (game && game->currentLuckyWheel == GameManager::kLuckyWheelSteps)
        AudioManager::play(&AudioManager::clickSound);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::HomeView)
