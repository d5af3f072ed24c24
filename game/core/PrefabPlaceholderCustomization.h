// Base of the level-aware components that adjust the template a placeholder is about to instantiate.
#pragma once

#include "game/core/LevelLoadedAwareBehavior.h"

namespace engine {
class GameObject;
}

class PrefabPlaceholderCustomization : public LevelLoadedAwareBehavior {
    PP_TYPE(PrefabPlaceholderCustomization, LevelLoadedAwareBehavior)
  public:
    virtual void customize(engine::GameObject& prefab) = 0;
    void initialize() override {}
};
