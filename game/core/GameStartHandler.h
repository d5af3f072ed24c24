// Optional, on the game manager's object: a mini-game family runs its own start here (a menu level, say)
// and may clear GameManager::loadLevelOnStart, which is read after startGame returns.
#pragma once

#include "engine/scene/component.h"

class GameStartHandler : public engine::Behaviour {
    PP_TYPE(GameStartHandler, engine::Behaviour)
  public:
    virtual void startGame() {}
};
