// The level's heads-up display, created by Level::createLevelUi as a child of the level, so it lives and
// dies with its level. Here: the check the level's touch hub makes before it takes a touch as gameplay input.
#pragma once

#include "engine/math/vector2.h"
#include "game/ui/UIManager.h"

class LevelUI : public UIManager {
    PP_TYPE(LevelUI, UIManager)
  public:
    // True when any UI element under the screen position carries StopInputManagerTouch; false when nothing
    // is hit.
    virtual bool isButtonAtScreenPosition(engine::Vector2 touchPosition);
};
