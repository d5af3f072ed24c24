// The HUD's star counter panel; the road-sorting family reads it through LevelUI::starPanel.
#pragma once

#include "engine/scene/component.h"

class StarPanel : public engine::Behaviour {
    PP_TYPE(StarPanel, engine::Behaviour)
};
