// One finger on the screen as the frame reports it.
#pragma once

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels from the bottom-left corner of the screen
    Vector2 deltaPosition;  // movement since the previous frame's report of this finger
    float deltaTime = 0;    // unscaled seconds since this finger last changed
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

const char* touchPhaseName(TouchPhase phase);

}  // namespace engine
