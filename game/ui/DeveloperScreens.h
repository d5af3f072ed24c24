// Developer screens that the feature-flag console opens from its templates: the ad statistics overlay and
// the haptic sensitivity panel.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/services/AdLock.h"
#include "game/ui/UIManager.h"

// The ad statistics overlay: once a second a one-line status of the ad service, and a cool-down bar shown
// while an ad lock exists or the game has just started.
class AdManagerDebugUI : public UIManager {
    PP_TYPE(AdManagerDebugUI, UIManager)
  public:
    static constexpr float kStatusSeconds = 1;

    // The bar's foreground.
    engine::Handle<engine::RectTransform> fg;
    // The bar's full width, taken when the screen starts.
    float barWidth = 0;
    engine::Handle<engine::TextGraphic> text;
    // The newest lock found by the last status.
    engine::Handle<AdLock> adLock;

    static void describe(engine::TypeBuilder<AdManagerDebugUI>& t) {
        t.field("fg", &AdManagerDebugUI::fg).field("text", &AdManagerDebugUI::text);
    }

    // The status line as the screen writes it.
    static std::string statusLine();

  protected:
    void start() override;
    void update() override;

  private:
    engine::Task doUpdateStatus();
    void refreshStatus();
};

// Tunes the parametric haptics on a device: six sliders edit the live HapticsConstants (taking effect on
// the next haptic hit), next and previous step through HapticStorage's presets, and save stores the
// current values into the selected preset.
class HapticSensitivityDebugUI : public UIManager {
    PP_TYPE(HapticSensitivityDebugUI, UIManager)
  public:
    // The progress-delta slider shows the delta times this.
    static constexpr float kProgressDeltaScale = 10;

    engine::Handle<engine::Slider> intensitySlider;
    engine::Handle<engine::Slider> sharpnessSlider;
    engine::Handle<engine::Slider> intensityRangeSlider;
    engine::Handle<engine::Slider> sharpnessRangeSlider;
    engine::Handle<engine::Slider> progressChangeDeltaSlider;
    engine::Handle<engine::Slider> maxProgressBacklogSlider;
    engine::Handle<engine::TextGraphic> intensityText;
    engine::Handle<engine::TextGraphic> sharpnessText;
    engine::Handle<engine::TextGraphic> intensityRangeText;
    engine::Handle<engine::TextGraphic> sharpnessRangeText;
    engine::Handle<engine::TextGraphic> progressChangeDeltaText;
    engine::Handle<engine::TextGraphic> maxProgressBacklogText;
    engine::Handle<engine::TextGraphic> registrationIndexText;
    // The preset shown.
    int currentIndex = 0;

    static void describe(engine::TypeBuilder<HapticSensitivityDebugUI>& t);

    // Every slider from its value of HapticsConstants, then the texts.
    void load();
    void updateText();
    void handleSaveClick();
    void handleNextClick();
    void handlePrevClick();

  protected:
    void start() override;
    void update() override;
};
