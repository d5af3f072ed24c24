/*
 * Links the stored switches of AudioManager to pairs of icons, where only the value 1 counts as
 * on. Without an AudioManager nothing changes, and a missing icon is skipped. The struct holds
 * references to its owner's handles, so it must not outlive them.
 */
#include "game/hexa/AudioSwitchIcons.h"

#include "game/hexa/HexaAudioManager.h"

namespace Hexa {

namespace {

void showSwitch(bool on, const engine::Handle<engine::GameObject>& onIcon,
                const engine::Handle<engine::GameObject>& offIcon) {
    if (engine::GameObject* icon = onIcon.get()) icon->setActive(on);
    if (engine::GameObject* icon = offIcon.get()) icon->setActive(!on);
}

}  // namespace

void AudioSwitchIcons::show() const {
    const AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    showSwitch(audio->musicState == 1, musicOn, musicOff);
    showSwitch(audio->soundState == 1, soundOn, soundOff);
    showSwitch(audio->hapticState == 1, vibrationOn, vibrationOff);
}

void AudioSwitchIcons::toggleSound() const {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // Worked out before the manager is called: a soundState of 0 gives true, which goes to both
    // the icons and the manager.
    const bool on = audio->soundState != 1;
    showSwitch(on, soundOn, soundOff);
    audio->toogleSound(on);
}

void AudioSwitchIcons::toggleHaptic() const {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const bool on = audio->hapticState != 1;
    showSwitch(on, vibrationOn, vibrationOff);
    audio->toogleHaptic(on);
}

void AudioSwitchIcons::toggleMusic() const {
    const AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // The icon itself holds the current side, because musicState is not changed here; reading that
    // instead would make every tap show the same icon. A later show() returns the pair to
    // musicState.
    const bool iconsOn = musicOn.get() ? musicOn->activeSelf() : audio->musicState == 1;
    showSwitch(!iconsOn, musicOn, musicOff);
}

}  // namespace Hexa
