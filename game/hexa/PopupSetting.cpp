/*
 * Prepares the home button and the switch icons when the popup opens, and closes it on BackToHome.
 * The switches hold no state here: each call builds an AudioSwitchIcons from the six icon handles
 * and lets it do the work.
 */
#include "game/hexa/PopupSetting.h"

#include "game/hexa/HexaAudioManager.h"

namespace Hexa {

void PopupSetting::describe(engine::TypeBuilder<PopupSetting>& t) {
    t.field("musicOn", &PopupSetting::musicOn)
        .field("musicOff", &PopupSetting::musicOff)
        .field("soundOn", &PopupSetting::soundOn)
        .field("soundOff", &PopupSetting::soundOff)
        .field("vibrationOn", &PopupSetting::vibrationOn)
        .field("vibrationOff", &PopupSetting::vibrationOff)
        .field("homeBtn", &PopupSetting::homeBtn)
        .field("androidGameUrl", &PopupSetting::androidGameUrl)
        .field("iosGameUrl", &PopupSetting::iosGameUrl)
        .field("termUrl", &PopupSetting::termUrl)
        .field("privacyUrl", &PopupSetting::privacyUrl)
        .field("contactUrl", &PopupSetting::contactUrl)
        .operation("ToggleSound", &PopupSetting::toggleSound)
        .operation("ToggleHaptic", &PopupSetting::toggleHaptic)
        .operation("ToggleMusic", &PopupSetting::toggleMusic)
        .operation("BackToHome", &PopupSetting::backToHome);
}

void PopupSetting::initView() {
    const GameManager* game = GameManager::Instance();
    engine::RectTransform* home = homeBtn.get();
    if (game && home) {
        // Two separate tests rather than an if and else: in a third state, such as SHOW_POPUP,
        // neither holds and the button keeps its last visibility.
        if (game->currentGameState == GameManager::GAME_STATE::PLAYING) home->gameObject().setActive(true);
        if (game->currentGameState == GameManager::GAME_STATE::HOME) home->gameObject().setActive(false);
    }
    icons().show();
}

// Changes no game state itself; leaving the board is up to what the scene binds to the home
// button.
void PopupSetting::backToHome() {
    AudioManager::play(&AudioManager::clickSound);
    hideView();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PopupSetting)
