// Marks the template of the screen after a story level; its content is all template.
#pragma once

#include "engine/scene/component.h"

class StoryCompleteLevelUI : public engine::Behaviour {
    PP_TYPE(StoryCompleteLevelUI, engine::Behaviour)
};
