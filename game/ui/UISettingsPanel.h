// The content of the settings dialog: the sound, music and vibration switches, the current language with
// a button to change it, and (by the level) a restart button and a button to the road-sorting menu level.
// While it is enabled it holds the game's pause flag, and the tap that opened it does not count as the
// level's first gameplay tap. Sound is the listener volume (muted or not, not stored); music and vibration
// are the feature flags "music" and "vibration", stored through the settings store's writer as each
// changes. The music switch may be left out.
//
// The fourth tap on the sound switch of one panel opens a hidden single-line keyboard: typing the access
// code (the setting kAccessCodeKey, "wexly" unless changed) opens the production and developer consoles of
// a developer build and unlocks the debug mode for the rest of the run. Once unlocked, a later keyboard
// whose text "name=value" (a name of at least one character) is confirmed with Done stores that text as
// the forced A/B configuration; any other text, and any text before Done, is not stored.
#pragma once

#include <memory>
#include <string>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TextGraphic;
class TouchScreenKeyboard;
}  // namespace engine

class ReleaseFlag;
class SwitchToggle;

class UISettingsPanel : public engine::Behaviour {
    PP_TYPE(UISettingsPanel, engine::Behaviour)
  public:
    static constexpr const char* kAccessCodeKey = "debugModeAccessCode";
    static constexpr const char* kDefaultAccessCode = "wexly";
    static constexpr float kButtonRowHeight = 160;
    static constexpr int kTapsBeforeKeyboard = 3;

    engine::Handle<engine::Button> menuButton;
    engine::Handle<engine::Button> restartLevelButton;
    engine::Handle<SwitchToggle> soundToggle;
    engine::Handle<SwitchToggle> musicToggle;
    engine::Handle<SwitchToggle> vibrationToggle;
    int tapCount = 0;  // calls of handleToggleSound since the panel was created
    std::shared_ptr<engine::TouchScreenKeyboard> activeKeyboard;
    engine::AssetRef<engine::GameObject> languageUiPrefab;
    engine::Handle<engine::TextGraphic> languageText;
    engine::Handle<engine::Image> languageIcon;
    std::shared_ptr<ReleaseFlag> paused;

    static void describe(engine::TypeBuilder<UISettingsPanel>& t);

    // The access code of the debug mode, read from the settings.
    static std::string debugModeAccessCode();
    // The access code was typed in this run.
    static bool debugModeUnlocked();
    // Forgets the unlocking (a new run).
    static void resetDebugMode();
    // "name=value" with a name of at least one character.
    static bool isABConfigText(const std::string& text);

    void handleSoundChanged(bool on);
    void handleMusicChanged(bool on);
    void handleVibrationChanged(bool on);
    // A volume slider's listener: the listener volume.
    void handleMusicVolumeChanged(float ratio);
    // Flip their switch; the switch's listener then applies the change. The sound tap also counts towards
    // the debug entry.
    void handleSoundButtonClick();
    void handleToggleSound();
    void handleToggleMusic();
    void handleToggleVibration();
    void handleLanguageButtonClick();
    void hndleHapticsButtonClick();
    void handleRestartLevelButtonClick();
    void handleMenuClick();
    void handlePrivacyButtonClick() {}
    void handleAppleDataButtonClick() {}
    bool isAppleDataRequired() const { return false; }
    // Shows the current options on the switches, without animation.
    void refreshButtonState();
    void updateButtonState(engine::Button* button, bool disabled);
    void activateDebugMode();

  protected:
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void showLanguage();
    void pollKeyboard();
};
