// A transition drawn by the clouds of its template, which move by themselves when they start
// (TransitionCloud, FastMovingTransitionCloud): the action starts 1.5 s after transition() is called and the
// object goes 4 s after the action's task has ended. It draws no cover of its own.
#pragma once

#include "game/ui/UITransition.h"

class UICloudTransition : public UITransition {
    PP_TYPE(UICloudTransition, UITransition)
  public:
    static constexpr float kCoverSeconds = 1.5f;
    static constexpr float kUncoverSeconds = 4.0f;

    void transition(Action action) override;

  private:
    engine::Task doCloudTransition(Action action);
};
