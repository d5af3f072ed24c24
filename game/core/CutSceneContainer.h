// The holder of a cut-scene chain: at the level's preloading it shows the first step found on its object
// or its direct children (in child order, hidden ones included) unless one of them is shown already.
#pragma once

#include <string>

#include "game/core/LevelPreloadingAwareBehavior.h"
#include "game/util/GameObjectNameGenerator.h"

class CutSceneContainer : public LevelPreloadingAwareBehavior, public GameObjectNameGenerator {
    PP_TYPE(CutSceneContainer, LevelPreloadingAwareBehavior)
  public:
    std::string generateGameObjectName() override { return "CutScenes"; }
    void initialize() override;
};
