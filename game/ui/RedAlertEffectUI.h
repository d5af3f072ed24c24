// The red alert overlay: a glow whose pixels-per-unit multiplier pulses between 1.5 and 2 (one second
// each way, for as long as it shows), warning stripes, the alert's texts and an optional boss picture
// that flies in and drops away. It fades its graphics in over 1 s when it starts.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/ui/UIManager.h"

namespace engine {
class Image;
}

class RedAlertEffectUI : public UIManager {
    PP_TYPE(RedAlertEffectUI, UIManager)
  public:
    static constexpr float kPulseSeconds = 1;
    static constexpr float kFadeInSeconds = 1;

    engine::Handle<engine::Image> glow;
    bool pulsateGlow = true;
    std::string message;
    std::vector<engine::Handle<engine::GameObject>> stripes;
    std::vector<engine::Handle<engine::GameObject>> textContainers;
    std::vector<std::string> alertSounds;  // nothing plays them
    engine::Handle<engine::GameObject> bossImage;

    static void describe(engine::TypeBuilder<RedAlertEffectUI>& t);

    void setColor(engine::Color color);
    void hideStripes();
    void showBossImage();
    // The glow's multiplier becomes 1.5 + 0.5 * value.
    void setPulsationValue(float value);
    void hideAndDestroy() override;
    using UIManager::hideAndDestroy;

  protected:
    void awake() override;
    void start() override;
    void onDisable() override;

  private:
    engine::Task doShowBossImage();
    engine::SequenceHandle pulse_;
};
