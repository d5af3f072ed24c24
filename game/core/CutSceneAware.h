// Base of components that follow the visibility of the cut scene they sit in: when the level starts they
// find the nearest cut scene on or above them and are told true each time its object is shown and false
// each time it is hidden. Without a cut scene above them they are never told.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"

class CutScene;

class CutSceneAware : public LevelStartAwareBehavior {
    PP_TYPE(CutSceneAware, LevelStartAwareBehavior)
  public:
    engine::Handle<CutScene> cutScene;

    static void describe(engine::TypeBuilder<CutSceneAware>& t);

    virtual void handleCutSceneActiveStateChange(bool isActive) = 0;
    void initialize() override;
};
