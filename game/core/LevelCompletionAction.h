// Something a level's object does when the level finishes (with success or failure): Level::handleFinished
// starts doHandleLevelFinished on each of them as the action's own task. The families add the actions.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

class Level;

class LevelCompletionAction : public engine::Behaviour {
    PP_TYPE(LevelCompletionAction, engine::Behaviour)
  public:
    void handleLevelFinished(Level* level) { startTask(doHandleLevelFinished(level)); }
    virtual engine::Task doHandleLevelFinished(Level* level) = 0;
};
