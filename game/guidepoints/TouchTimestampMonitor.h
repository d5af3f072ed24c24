// Records when the screen was last touched (any finger, game time) and whether that touch came while the
// game's current screen was the gameplay screen, for other components to read.
#pragma once

#include "engine/scene/component.h"

class TouchTimestampMonitor : public engine::Behaviour {
    PP_TYPE(TouchTimestampMonitor, engine::Behaviour)
  public:
    float lastTouchTimestamp = 0;
    bool isTouchDuringGameplay = false;

    // Whether the game manager's current screen is the gameplay screen (false without a screen).
    static bool isGameplayScreenShown();

  protected:
    void onEnable() override;
    void update() override;
};
