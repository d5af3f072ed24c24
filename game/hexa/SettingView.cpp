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

void showSwitch(bool on, const engine::Handle<engine::GameObject>& onIcon,
                const engine::Handle<engine::GameObject>& offIcon) {
    if (engine::GameObject* icon = onIcon.get()) icon->setActive(on);
    if (engine::GameObject* icon = offIcon.get()) icon->setActive(!on);
}

void openPage(const std::string& url) {
    AudioManager::play(&AudioManager::clickSound);
    engine::Application::openURL(url);
}

}  // namespace

void SettingView::initView() {
    const AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    showSwitch(audio->musicState == 1, musicOn, musicOff);
    showSwitch(audio->soundState == 1, soundOn, soundOff);
    showSwitch(audio->hapticState == 1, vibrationOn, vibrationOff);
}

void SettingView::showView() {
    BaseView::showView();
    initView();
}

void SettingView::hideView() {
    BaseView::hideView();
    AudioManager::play(&AudioManager::clickSound);
}

void SettingView::toggleSound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const bool on = audio->soundState != 1;
    showSwitch(on, soundOn, soundOff);
    audio->toogleSound(on);
}

void SettingView::toggleHaptic() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const bool on = audio->hapticState != 1;
    showSwitch(on, vibrationOn, vibrationOff);
    audio->toogleHaptic(on);
}

void SettingView::toggleMusic() {
    const AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // The family does not switch music: only the icons flip.
    const bool iconsOn = musicOn.get() ? musicOn->activeSelf() : audio->musicState == 1;
    showSwitch(!iconsOn, musicOn, musicOff);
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
    AudioManager::play(&AudioManager::clickSound);
    engine::Application::quit();
}

}  // namespace Hexa
