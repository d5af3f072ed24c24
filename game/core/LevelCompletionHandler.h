// What a level does after a success instead of showing the level-complete screen; sits on the level's
// object (Level::showLevelCompletionUi looks it up there at the first success).
#pragma once

#include "engine/scene/component.h"

class Level;

class LevelCompletionHandler : public engine::Behaviour {
    PP_TYPE(LevelCompletionHandler, engine::Behaviour)
  public:
    virtual void handleCompletion(Level* level) = 0;
    // When false, the level-complete screen is shown after all.
    virtual bool allowInterceptingCompletion() { return true; }
};
