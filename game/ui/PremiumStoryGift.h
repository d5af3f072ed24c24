// Marks the template of the premium story gift; its content is all template.
#pragma once

#include "engine/scene/component.h"

class PremiumStoryGift : public engine::Behaviour {
    PP_TYPE(PremiumStoryGift, engine::Behaviour)
};
