// The content of the settings dialog: the sound, music and vibration switches. While it is enabled it
// holds the game's pause flag, and the tap that opened it does not count as the level's first gameplay
// tap. The switches show the current options when the panel starts and after each change: sound is the
// listener volume (muted or not, not stored), music and vibration are the feature flags "music" and
// "vibration", stored through the settings store's writer as each changes; switching music on plays the
// next track, off stops it with a fade. The music switch may be left out.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class ReleaseFlag;
class SwitchToggle;

class UISettingsPanel : public engine::Behaviour {
    PP_TYPE(UISettingsPanel, engine::Behaviour)
  public:
    engine::Handle<SwitchToggle> soundToggle;
    engine::Handle<SwitchToggle> musicToggle;
    engine::Handle<SwitchToggle> vibrationToggle;
    int tapCount = 0;  // calls of handleToggleSound since the panel was created
    std::shared_ptr<ReleaseFlag> paused;

    static void describe(engine::TypeBuilder<UISettingsPanel>& t);

    void handleSoundChanged(bool on);
    void handleMusicChanged(bool on);
    void handleVibrationChanged(bool on);
    // Flip their switch; the switch's listener then applies the change.
    void handleToggleSound();
    void handleToggleMusic();
    void handleToggleVibration();
    // Shows the current options on the switches, without animation.
    void refreshButtonState();

  protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;
};
