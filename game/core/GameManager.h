// The game-flow controller, one per game scene, reached through GameManager::Instance(). Its object also
// runs the game's shared delayed actions (ReleaseFlag::releaseAfterDelay).
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/Level.h"

class GameManager : public engine::Behaviour {
    PP_TYPE(GameManager, engine::Behaviour)
  public:
    // The single instance: the game manager that woke last, none before one wakes or once it is destroyed.
    static GameManager* Instance() { return instance_.get(); }

    // The loaded level instance.
    engine::Handle<Level> level;

    // Runs `action` once after `delay` seconds of game time, as a task of this controller (so it is
    // dropped if the controller goes first).
    void executeActionAfterDelay(float delay, std::function<void()> action);

  protected:
    void awake() override { instance_ = this; }

  private:
    engine::Task doExecuteActionAfterDelay(float delay, std::function<void()> action);

    static inline engine::Handle<GameManager> instance_;
};
