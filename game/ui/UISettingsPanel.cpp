#include "game/ui/UISettingsPanel.h"

#include "engine/scene/game_object.h"
#include "engine/ui/toggle.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/services/AudioManager.h"
#include "game/services/VibrationManager.h"
#include "game/ui/SwitchToggle.h"
#include "game/util/ReleaseFlag.h"
#include "game/util/TransformUtils.h"

void UISettingsPanel::describe(engine::TypeBuilder<UISettingsPanel>& t) {
    t.field("soundToggle", &UISettingsPanel::soundToggle)
        .field("musicToggle", &UISettingsPanel::musicToggle)
        .field("vibrationToggle", &UISettingsPanel::vibrationToggle)
        .field("tapCount", &UISettingsPanel::tapCount)
        .operation("handleToggleSound", &UISettingsPanel::handleToggleSound)
        .operation("handleToggleMusic", &UISettingsPanel::handleToggleMusic)
        .operation("handleToggleVibration", &UISettingsPanel::handleToggleVibration)
        .operation("refreshButtonState", &UISettingsPanel::refreshButtonState);
}

namespace {

// Connects a switch's toggle to a handler of the panel; the connection ends with the panel.
template <class F>
void listen(SwitchToggle* toggle, UISettingsPanel* panel, F handler) {
    engine::Toggle* platform = toggle ? toggle->toggle.get() : nullptr;
    if (!platform) return;
    const engine::Handle<UISettingsPanel> self(panel);
    platform->onValueChanged.addListener(
        [self, handler](bool on) {
            if (UISettingsPanel* p = self.get()) (p->*handler)(on);
        },
        panel);
}

void flip(SwitchToggle* toggle) {
    if (engine::Toggle* platform = toggle ? toggle->toggle.get() : nullptr)
        platform->setIsOn(!platform->isOn());
}

}  // namespace

void UISettingsPanel::onEnable() {
    if (GameManager* game = GameManager::Instance()) paused = game->paused.enable();
    if (const GameManager* game = GameManager::Instance())
        if (Level* level = game->getLoadedLevel())
            if (auto* input = TransformUtils::find<Vimbel::InputManager>(&level->transform(), 5, true))
                input->didClickIntroGameplayButton = true;
}

void UISettingsPanel::onDisable() {
    if (paused) paused->release();
    paused.reset();
}

void UISettingsPanel::start() {
    refreshButtonState();
    listen(soundToggle.get(), this, &UISettingsPanel::handleSoundChanged);
    listen(musicToggle.get(), this, &UISettingsPanel::handleMusicChanged);
    listen(vibrationToggle.get(), this, &UISettingsPanel::handleVibrationChanged);
}

void UISettingsPanel::refreshButtonState() {
    if (SwitchToggle* toggle = vibrationToggle.get())
        toggle->setValue(VibrationManager::isVibrationEnabled(), false);
    if (SwitchToggle* toggle = soundToggle.get()) {
        const AudioManager* audio = AudioManager::Instance();
        toggle->setValue(!(audio && audio->isMuted()), false);
    }
    if (SwitchToggle* toggle = musicToggle.get()) {
        const FeatureFlags* flags = FeatureFlags::Instance();
        toggle->setValue(flags && flags->music.enabled(), false);
    }
}

void UISettingsPanel::handleSoundChanged(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) audio->setMuted(!on);
    refreshButtonState();
}

void UISettingsPanel::handleMusicChanged(bool on) {
    if (FeatureFlags* flags = FeatureFlags::Instance()) {
        flags->music.setEnabled(on);
        flags->music.save(true);
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        if (on)
            audio->playMusic();
        else
            audio->stopMusic(true, true);
    }
}

void UISettingsPanel::handleVibrationChanged(bool on) {
    if (FeatureFlags* flags = FeatureFlags::Instance()) {
        flags->vibration.setEnabled(on);
        flags->vibration.save(true);
    }
}

void UISettingsPanel::handleToggleSound() {
    ++tapCount;
    flip(soundToggle.get());
}

void UISettingsPanel::handleToggleMusic() {
    flip(musicToggle.get());
}

void UISettingsPanel::handleToggleVibration() {
    flip(vibrationToggle.get());
}

PP_TYPE_IMPL(UISettingsPanel)
