// Fails the level it is in: when enabled and at each failLevel(), plays the rigid-impact haptic, then after
// `delay` seconds of game time finishes the nearest Level at or above it with failure. Only a call that
// failed the level now, with showLevelFailUi set, asks for the level-failed screen, and only when the game
// manager does not show that screen already (failing a level shows it).
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

class FailLevel : public engine::Behaviour {
    PP_TYPE(FailLevel, engine::Behaviour)
  public:
    float delay = 0;
    bool showLevelFailUi = false;

    void failLevel();

    static void describe(engine::TypeBuilder<FailLevel>& t);

  protected:
    void onEnable() override { failLevel(); }

  private:
    engine::Task failAfterDelay();
};
