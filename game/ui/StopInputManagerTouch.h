// Marks a UI element whose touches are not gameplay input: the level's touch hub ignores a touch that
// begins on it (LevelUI::isButtonAtScreenPosition). No fields, no behaviour.
#pragma once

#include "engine/scene/component.h"

class StopInputManagerTouch : public engine::Behaviour {
    PP_TYPE(StopInputManagerTouch, engine::Behaviour)
};
