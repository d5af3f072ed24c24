// When the level starts, advances a cut scene: at once (in the start step itself) when `delay` is exactly
// 0, otherwise after `delay` seconds of game time. The cut scene is `cutScene`, or else the nearest one on
// this object or above it, which is then kept for later calls; with none there is nothing to advance.
#pragma once

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/CutScene.h"
#include "game/core/LevelStartAwareBehavior.h"

class AdvanceCutScene : public LevelStartAwareBehavior {
    PP_TYPE(AdvanceCutScene, LevelStartAwareBehavior)
  public:
    engine::Handle<CutScene> cutScene;
    float delay = 0;

    void initialize() override;
    // Advances the resolved cut scene at once.
    void advanceCutScene();

    static void describe(engine::TypeBuilder<AdvanceCutScene>& t);

  private:
    engine::Task advanceAfterDelay();
};
