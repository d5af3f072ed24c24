// Developer screens that the feature-flag console opens from its templates: the ad statistics overlay and
// the haptic sensitivity panel.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/rect_transform.h"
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

class HapticSensitivityDebugUI : public UIManager {
    PP_TYPE(HapticSensitivityDebugUI, UIManager)
};
