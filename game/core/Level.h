// Base component of every level: the object at the root of a loaded level, which the components inside
// it find with TransformExtensionsPR::findLevelParent.
#pragma once

#include "engine/scene/component.h"

class Level : public engine::Behaviour {
    PP_TYPE(Level, engine::Behaviour)
  public:
    // The level's own index.
    int levelIndex = 0;
};
