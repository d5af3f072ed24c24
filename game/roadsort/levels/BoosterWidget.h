// The widget a board booster plays over the board for its 1 s animation: it drops onto the board and
// strikes it (smash). The brush paints a road in, the hammer knocks one off.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace RoadSort {

class BoosterWidget : public engine::Behaviour {
    PP_TYPE_NAMED(BoosterWidget, engine::Behaviour, "RoadSort.BoosterWidget")
  public:
    // Plays the strike and removes the widget once it is over.
    void smash();
    // Length of the whole strike, within the booster's input pause.
    static constexpr float kSmashSeconds = 0.9f;

  private:
    engine::TweenHandle smashTween_;
};

class BrushWidget : public BoosterWidget {
    PP_TYPE_NAMED(BrushWidget, BoosterWidget, "RoadSort.BrushWidget")
};

class HammerWidget : public BoosterWidget {
    PP_TYPE_NAMED(HammerWidget, BoosterWidget, "RoadSort.HammerWidget")
};

}  // namespace RoadSort
