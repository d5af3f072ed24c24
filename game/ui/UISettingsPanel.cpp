/*
 * Runs the settings panel: it holds a pause on the game while enabled, shows the sound, music and
 * vibration settings as switches, offers the restart and menu buttons that suit the loaded level,
 * and shows the selected language. refreshButtonState carries the settings into the switches; a
 * change of a switch travels back through the listeners connected in start() to the handlers that
 * apply it. The sound button also counts its taps and at a set count opens a keyboard, which
 * update() polls for the access code or, once debug mode is unlocked, for a configuration text.
 */
#include "game/ui/UISettingsPanel.h"

#include "engine/app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/input/touch_screen_keyboard.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/services/event_analytics.h"
#include "engine/settings/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/Constants.h"
#include "game/core/FamilyMenuLevel.h"
#include "game/core/FeatureFlags.h"
#include "game/core/ForcedABConfig.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/services/AudioManager.h"
#include "game/services/VibrationManager.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LanguageUI.h"
#include "game/ui/SettingsDialogUI.h"
#include "game/ui/SwitchToggle.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtils.h"
#include "game/util/ReleaseFlag.h"
#include "game/util/TransformUtils.h"

void UISettingsPanel::describe(engine::TypeBuilder<UISettingsPanel>& t) {
    t.field("menuButton", &UISettingsPanel::menuButton)
        .field("restartLevelButton", &UISettingsPanel::restartLevelButton)
        .field("soundToggle", &UISettingsPanel::soundToggle)
        .field("musicToggle", &UISettingsPanel::musicToggle)
        .field("vibrationToggle", &UISettingsPanel::vibrationToggle)
        .field("tapCount", &UISettingsPanel::tapCount)
        .field("languageUiPrefab", &UISettingsPanel::languageUiPrefab)
        .field("languageText", &UISettingsPanel::languageText)
        .field("languageIcon", &UISettingsPanel::languageIcon)
        .operation("handleSoundButtonClick", &UISettingsPanel::handleSoundButtonClick)
        .operation("handleToggleSound", &UISettingsPanel::handleToggleSound)
        .operation("handleToggleMusic", &UISettingsPanel::handleToggleMusic)
        .operation("handleToggleVibration", &UISettingsPanel::handleToggleVibration)
        .operation("handleLanguageButtonClick", &UISettingsPanel::handleLanguageButtonClick)
        .operation("hndleHapticsButtonClick", &UISettingsPanel::hndleHapticsButtonClick)
        .operation("handleRestartLevelButtonClick", &UISettingsPanel::handleRestartLevelButtonClick)
        .operation("handleMenuClick", &UISettingsPanel::handleMenuClick)
        .operation("handlePrivacyButtonClick", &UISettingsPanel::handlePrivacyButtonClick)
        .operation("handleAppleDataButtonClick", &UISettingsPanel::handleAppleDataButtonClick)
        .operation("handleMusicVolumeChanged", &UISettingsPanel::handleMusicVolumeChanged)
        .operation("refreshButtonState", &UISettingsPanel::refreshButtonState)
        .operation("activateDebugMode", &UISettingsPanel::activateDebugMode);
}

namespace {

// Connects a switch's toggle to a handler of the panel; the connection ends with the panel.
template <class F>
void listen(SwitchToggle* toggle, UISettingsPanel* panel, F handler) {
    // Either the switch or the toggle inside it may be unset; then there is nothing to connect.
    engine::Toggle* platform = toggle ? toggle->toggle.get() : nullptr;
    if (!platform) return;
    // The callback keeps a handle and resolves it at each call, so a change that arrives without a
    // panel is dropped.
    const engine::Handle<UISettingsPanel> self(panel);
    platform->onValueChanged.addListener(
        [self, handler](bool on) {
            if (UISettingsPanel* p = self.get()) (p->*handler)(on);
        },
        panel);
}

// Set once the access code was typed; kept for the rest of the run.
bool debugModeUnlocked_ = false;

// Shows or hides the button's object; shown, the panel grows by one button row and the click goes to
// `handler`.
template <class F>
void offerButton(engine::Button* button, bool shown, UISettingsPanel* panel, F handler) {
    if (!button) return;
    button->gameObject().setActive(shown);
    if (!shown) return;
    if (auto* rect = panel->gameObject().getComponent<engine::RectTransform>()) {
        engine::Vector2 size = rect->sizeDelta();
        // Adds to the present size, so a second call for the same button would grow the panel and
        // connect the click again. start() calls this once for each button; with both shown the
        // panel grows by two rows.
        size.y += UISettingsPanel::kButtonRowHeight;
        rect->setSizeDelta(size);
    }
    const engine::Handle<UISettingsPanel> self(panel);
    button->onClick.addListener(
        [self, handler] {
            if (UISettingsPanel* p = self.get()) (p->*handler)();
        },
        panel);
}

// Changes no setting itself: the effect comes from the handlers that start() connects to
// onValueChanged.
void flip(SwitchToggle* toggle) {
    if (engine::Toggle* platform = toggle ? toggle->toggle.get() : nullptr)
        platform->setIsOn(!platform->isOn());
}

}  // namespace

void UISettingsPanel::onEnable() {
    // The hold is kept in `paused` until onDisable releases it, so the panel must not drop it in
    // between.
    if (GameManager* game = GameManager::Instance()) paused = game->paused.enable();
    // Enabling the panel also sets didClickIntroGameplayButton in the loaded level, and onDisable
    // does not put it back.
    if (const GameManager* game = GameManager::Instance())
        if (Level* level = game->getLoadedLevel())
            if (auto* input = TransformUtils::find<Vimbel::InputManager>(&level->transform(), 5, true))
                input->didClickIntroGameplayButton = true;
}

void UISettingsPanel::onDisable() {
    // Empty when there was no GameManager at enabling. The reset after the release keeps a second
    // call from releasing the same hold again.
    if (paused) paused->release();
    paused.reset();
}

void UISettingsPanel::onDestroy() {
    // Closed here because update(), which polls the keyboard, no longer runs for a destroyed
    // panel.
    if (activeKeyboard) activeKeyboard->close();
    activeKeyboard.reset();
}

void UISettingsPanel::start() {
    // The switches get their values before the listeners are connected, so this first fill is not
    // taken for a change by the user.
    refreshButtonState();
    listen(soundToggle.get(), this, &UISettingsPanel::handleSoundChanged);
    listen(musicToggle.get(), this, &UISettingsPanel::handleMusicChanged);
    listen(vibrationToggle.get(), this, &UISettingsPanel::handleVibrationChanged);
    showLanguage();
    const GameManager* game = GameManager::Instance();
    const Level* level = game ? game->getLoadedLevel() : nullptr;
    // Without a loaded level restart is hidden and menu is shown: the first test needs a level,
    // the second only rules out a road menu level.
    offerButton(restartLevelButton.get(), level && level->isRoadSortLevel(), this,
                &UISettingsPanel::handleRestartLevelButtonClick);
    offerButton(menuButton.get(), !(level && level->isRoadMenuLevel()), this,
                &UISettingsPanel::handleMenuClick);
}

void UISettingsPanel::showLanguage() {
    engine::GameObject* prefab = languageUiPrefab.get();
    // Searches the prefab itself without creating the language screen, since its models are only
    // read.
    const LanguageUI* screen =
        prefab ? TransformUtils::find<LanguageUI>(&prefab->transform(), 5, true) : nullptr;
    if (!screen) return;
    for (const engine::Handle<LanguageModel>& handle : screen->languageModels) {
        const LanguageModel* model = handle.get();
        // The first selected model wins; if none is selected, the label and the icon keep what
        // they had.
        if (!model || !model->isLocaleSelected()) continue;
        if (engine::TextGraphic* label = languageText.get())
            UIUtils::setLocalizedText(&label->transform(), &model->localizedDisplayName, model->displayName,
                                      false);
        if (engine::Image* icon = languageIcon.get()) icon->sprite = model->image.get();
        return;
    }
}

void UISettingsPanel::update() {
    if (activeKeyboard) pollKeyboard();
}

std::string UISettingsPanel::debugModeAccessCode() {
    // Read from the settings at each call, so a changed code counts from the next poll on;
    // kDefaultAccessCode is the fallback.
    return engine::Settings::instance().getString(kAccessCodeKey, kDefaultAccessCode);
}

bool UISettingsPanel::debugModeUnlocked() {
    return debugModeUnlocked_;
}

void UISettingsPanel::resetDebugMode() {
    debugModeUnlocked_ = false;
}

bool UISettingsPanel::isABConfigText(const std::string& text) {
    const std::size_t equals = text.find('=');
    // A name is required before the sign but a value after it is not: "a=1" and "a=" pass, "=1"
    // and "a" do not.
    return equals != std::string::npos && equals > 0;
}

void UISettingsPanel::pollKeyboard() {
    // This copy keeps the keyboard alive for the whole call, as activeKeyboard is reset below
    // before the last use.
    const std::shared_ptr<engine::TouchScreenKeyboard> keyboard = activeKeyboard;
    using Status = engine::TouchScreenKeyboard::Status;
    if (keyboard->status() == Status::Visible) {
        // Only the access code acts while typing: a text on its way to "name=value" is never stored.
        const std::string code = debugModeAccessCode();
        // An empty code is ruled out first, as it would match the empty text the keyboard opens
        // with.
        if (!code.empty() && keyboard->text() == code) {
            activeKeyboard.reset();
            keyboard->close();
            activateDebugMode();
        }
        return;
    }
    // However the typing ended, the keyboard is dropped. Only a text confirmed with Done, in an
    // unlocked run and of the form name=value, is passed on.
    activeKeyboard.reset();
    if (keyboard->status() == Status::Done && debugModeUnlocked_ && isABConfigText(keyboard->text()))
        ForcedABConfig::forceABConfig(keyboard->text());
}

void UISettingsPanel::activateDebugMode() {
    // Developer features exist only in a developer build; a player's build stays as it is.
    if (!engine::Application::isDeveloperBuild()) return;
    debugModeUnlocked_ = true;
    engine::Log::setEnabled(true);
    // Only the consoles need the game manager; without one the unlock and the log still take
    // effect.
    if (GameManager* game = GameManager::Instance()) {
        game->showProductionDebugConsole();
        game->createDebugConsole();
    }
}

// The defaults differ when a service is absent: without an AudioManager sound shows as on, without
// FeatureFlags music shows as off.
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
    // Reads the state back, so the switch shows what the audio manager reports and not just what
    // was asked for.
    refreshButtonState();
}

void UISettingsPanel::handleMusicChanged(bool on) {
    // The flag is set and saved before playback changes, so whatever playMusic consults already
    // holds the new value.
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

void UISettingsPanel::handleMusicVolumeChanged(float ratio) {
    // Acts on the audio listener as a whole and stores nothing, unlike the switch handlers for
    // music and vibration.
    engine::AudioListener::setVolume(ratio);
}

void UISettingsPanel::handleSoundButtonClick() {
    handleToggleSound();
}

void UISettingsPanel::handleToggleSound() {
    flip(soundToggle.get());
    // Compared before the increment: counting from 0, the keyboard opens on tap number
    // kTapsBeforeKeyboard + 1. The test is for equality, so later taps only flip the sound, as
    // this one does too.
    const bool fourth = tapCount == kTapsBeforeKeyboard;
    ++tapCount;
    if (fourth && !activeKeyboard)
        activeKeyboard = engine::TouchScreenKeyboard::open("", engine::TouchScreenKeyboardType::Default,
                                                           false, false, true);
}

void UISettingsPanel::handleLanguageButtonClick() {
    if (engine::GameObject* prefab = languageUiPrefab.get()) engine::instantiate(*prefab);
}

void UISettingsPanel::hndleHapticsButtonClick() {
    engine::EventAnalytics::addErrorEvent(engine::ErrorSeverity::Warning, "Haptic toggled");
    // Not the flag that handleVibrationChanged writes: this one is a static value and is not saved
    // here.
    Vimbel::Constants::hapticsEnabled = !Vimbel::Constants::hapticsEnabled;
    refreshButtonState();
}

void UISettingsPanel::updateButtonState(engine::Button* button, bool disabled) {
    if (!button) return;
    // Changes the look only; whether the button takes clicks is not touched.
    if (auto* image = button->gameObject().getComponent<engine::Image>())
        image->setAlpha(disabled ? 0.5f : 1);
}

void UISettingsPanel::handleRestartLevelButtonClick() {
    UIManager* dialog = getComponentInParent<UIManager>(true);
    if (!dialog) return;
    // The restart must come before the hiding: hideAndDestroy clears inputEnabled, and the
    // one-shot handler would then do nothing.
    dialog->handleRestartGameDuringGameplayClick();
    dialog->hideAndDestroy();
}

void UISettingsPanel::handleMenuClick() {
    // Without a registered menu level there is nowhere to go: an empty definition would advance the level.
    LevelDefinition* menu = FamilyMenuLevel::definition();
    GameManager* game = GameManager::Instance();
    if (game && menu) game->transitionToNextLevel(true, false, menu, nullptr);
    // Runs even when no transition was started, so the click closes the dialog in either case; of
    // several dialogs only the first found is hidden.
    const std::vector<SettingsDialogUI*> dialogs = engine::findObjectsOfType<SettingsDialogUI>();
    if (!dialogs.empty()) dialogs.front()->hideAndDestroy();
}

void UISettingsPanel::handleToggleMusic() {
    flip(musicToggle.get());
}

// Takes effect through handleVibrationChanged, so nothing happens when the switch has no toggle.
void UISettingsPanel::handleToggleVibration() {
    flip(vibrationToggle.get());
}

PP_TYPE_IMPL(UISettingsPanel)
