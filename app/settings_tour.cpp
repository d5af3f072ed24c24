#include "app/settings_tour.h"

#include <utility>

#include "engine/app/application.h"
#include "engine/input/input_injector.h"
#include "engine/input/touch_screen_keyboard.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/DebugConsole.h"
#include "game/ui/FeatureFlagsDebugConsoleUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SettingsDialogUI.h"
#include "game/ui/UISettingsPanel.h"
#include "game/util/TransformUtils.h"

namespace {

// The taps of the settings scenario, in order: each switch off and on again, then the close button.
constexpr const char* kSettingsTaps[] = {"Sound",     "Sound",     "Music", "Music",
                                         "Vibration", "Vibration", "Close"};
constexpr int kSettingsTapCount = int(sizeof kSettingsTaps / sizeof kSettingsTaps[0]);

engine::Vector2 middleOf(const engine::RectTransform& rect) {
    const auto corners = rect.worldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace

bool SettingsTour::knows(const std::string& name) {
    return name == "settings" || name == "debug-entry";
}

SettingsTour::SettingsTour(std::string scenario, std::FILE* out) : scenario_(std::move(scenario)), out_(out) {
    // The consoles are developer features: the debug-entry run is a developer build.
    if (scenario_ == "debug-entry") engine::Application::setDeveloperBuild(true);
}

void SettingsTour::finish(const std::string& line, bool failed) {
    std::fprintf(out_, "puzzle_parade: %s\n", line.c_str());
    std::fflush(out_);
    ended_ = true;
    failed_ = failed;
}

// Taps the middle of the dialog's element `name` (its switch when it has one); false without a dialog.
bool SettingsTour::tapNamed(const char* name) {
    SettingsDialogUI* dialog = engine::findObjectOfType<SettingsDialogUI>();
    if (!dialog) return false;
    auto* element = TransformUtils::find<engine::RectTransform>(&dialog->transform(), name, 5);
    if (!element) return false;
    if (auto* control = TransformUtils::find<engine::RectTransform>(&element->transform(), "Switch", 1))
        element = control;
    engine::InputInjector::tap(0, middleOf(*element));
    framesSinceTap_ = 0;
    return true;
}

bool SettingsTour::step() {
    if (ended_) return false;
    if (++framesSinceTap_ < kTapInterval) return true;
    if (++wait_ > kWaitLimit) {
        finish(scenario_ + " scenario failed at step " + std::to_string(stage_), true);
        return false;
    }
    if (stage_ == 0) {
        // The HUD's settings button opens the dialog.
        LevelUI* hud = engine::findObjectOfType<LevelUI>();
        auto* button =
            hud ? TransformUtils::find<engine::RectTransform>(&hud->transform(), "SettingsButton", 5)
                : nullptr;
        if (!button) return true;
        engine::InputInjector::tap(0, middleOf(*button));
        framesSinceTap_ = 0;
        stage_ = 1;
        wait_ = 0;
        return true;
    }
    UISettingsPanel* panel = engine::findObjectOfType<UISettingsPanel>();
    if (stage_ == 1 && !panel && wait_ > kRetryFrames) {
        stage_ = 0;  // the HUD took no tap yet (it was still coming in): tap the button again
        return true;
    }
    if (scenario_ == "settings") {
        if (stage_ <= kSettingsTapCount) {
            if (!panel || !tapNamed(kSettingsTaps[stage_ - 1])) return true;
            ++stage_;
            wait_ = 0;
            return true;
        }
        if (panel) return true;  // the dialog is leaving
        finish("settings scenario switched sound, music and vibration off and on and closed the dialog",
               false);
        return false;
    }
    // debug-entry: four sound taps, then the code.
    if (stage_ <= 4) {
        if (!panel || !tapNamed("Sound")) return true;
        ++stage_;
        wait_ = 0;
        return true;
    }
    if (stage_ == 5) {
        if (!engine::TouchScreenKeyboard::current()) return true;
        engine::InputInjector::typeText(UISettingsPanel::debugModeAccessCode());
        stage_ = 6;
        wait_ = 0;
        return true;
    }
    if (stage_ == 6) {
        FeatureFlagsDebugConsoleUI* console = engine::findObjectOfType<FeatureFlagsDebugConsoleUI>();
        if (!console || !DebugConsole::Instance()) return true;
        std::fprintf(out_,
                     "puzzle_parade: debug-entry scenario opened the production and developer consoles\n");
        // The level plays on: the production console and the dialog leave (the developer console stays).
        console->hideAndDestroy();
        stage_ = 7;
        wait_ = 0;
        framesSinceTap_ = 0;
        return true;
    }
    if (stage_ == 7) {
        if (engine::findObjectOfType<FeatureFlagsDebugConsoleUI>() || !tapNamed("Close")) return true;
        stage_ = 8;
        wait_ = 0;
        return true;
    }
    if (panel) return true;
    finish("debug-entry scenario closed the dialog", false);
    return false;
}
