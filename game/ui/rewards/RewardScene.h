// Marks the root of a reward scene template (the model shown when an item unlocks).
#pragma once

#include "engine/scene/component.h"

class RewardScene : public engine::Behaviour {
    PP_TYPE(RewardScene, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<RewardScene>&) {}
};
