/*
 * Drives the settings screen: three toggles, four buttons that open pages, and quitting. The
 * toggles hold no state here; each is passed to the object returned by icons(), which also
 * refreshes the pictures when the screen opens. The page addresses are fields filled from outside,
 * and the buttons reach the methods through the operation names given in describe.
 */
#include "game/hexa/SettingView.h"

#include "engine/app/application.h"
#include "engine/scene/game_object.h"
#include "game/hexa/HexaAudioManager.h"

namespace Hexa {

void SettingView::describe(engine::TypeBuilder<SettingView>& t) {
    t.field("musicOn", &SettingView::musicOn)
        .field("musicOff", &SettingView::musicOff)
        .field("soundOn", &SettingView::soundOn)
        .field("soundOff", &SettingView::soundOff)
        .field("vibrationOn", &SettingView::vibrationOn)
        .field("vibrationOff", &SettingView::vibrationOff)
        .field("androidGameUrl", &SettingView::androidGameUrl)
        .field("iosGameUrl", &SettingView::iosGameUrl)
        .field("termUrl", &SettingView::termUrl)
        .field("privacyUrl", &SettingView::privacyUrl)
        .field("contactUrl", &SettingView::contactUrl)
        .operation("ToggleSound", &SettingView::toggleSound)
        .operation("ToggleHaptic", &SettingView::toggleHaptic)
        .operation("ToggleMusic", &SettingView::toggleMusic)
        .operation("ContactUs", &SettingView::contactUs)
        .operation("Rate", &SettingView::rate)
        .operation("Term", &SettingView::term)
        .operation("Policy", &SettingView::policy)
        .operation("QuitGame", &SettingView::quitGame);
}

namespace {

// Shared by the four page buttons so that each clicks before the page opens.
void openPage(const std::string& url) {
    AudioManager::play(&AudioManager::clickSound);
    engine::Application::openURL(url);
}

}  // namespace

void SettingView::initView() {
    icons().show();
}

// The icons are refreshed on every showing, so a setting changed elsewhere since the last one is
// picked up.
void SettingView::showView() {
    BaseView::showView();
    initView();
}

// The click belongs to hiding itself, so it sounds whichever caller closes the screen.
void SettingView::hideView() {
    BaseView::hideView();
    AudioManager::play(&AudioManager::clickSound);
}

void SettingView::toggleSound() {
    icons().toggleSound();
}

void SettingView::toggleHaptic() {
    icons().toggleHaptic();
}

void SettingView::toggleMusic() {
    icons().toggleMusic();
}

void SettingView::contactUs() {
    openPage(contactUrl);
}

void SettingView::rate() {
    openPage(androidGameUrl);
}

void SettingView::term() {
    openPage(termUrl);
}

void SettingView::policy() {
    openPage(privacyUrl);
}

void SettingView::quitGame() {
    // The click is requested before quitting, since quit may end the run.
    AudioManager::play(&AudioManager::clickSound);
    engine::Application::quit();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::SettingView)
