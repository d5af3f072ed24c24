// A chain of level steps. The level HUD's complete button advances the level's cut scene.
#pragma once

#include "engine/scene/component.h"

class CutScene : public engine::Behaviour {
    PP_TYPE(CutScene, engine::Behaviour)
  public:
    // Called by the HUD's continue (complete) button; the steps decide what it means.
    virtual void advanceCutSceneByContinueButton() {}
};
