// Builds or finds a balance level's scales, stacks and weights when the level starts. The two kinds
// (count and sort) each select their own level sequence as the active one when they configure, so that
// the game manager's bookkeeping applies to the kind just played.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/ScaleController.h"

namespace BalanceScale {

class BalanceScaleLevel;

class LevelConfigurator : public engine::Behaviour {
    PP_TYPE_NAMED(LevelConfigurator, engine::Behaviour, "BalanceScale.LevelConfigurator")
  public:
    engine::Handle<BalanceScaleLevel> level;
    // The level's controller: the first found within five levels below the level.
    engine::Handle<ScaleController> scaleController;

    // Finds the level and its controller.
    virtual void configure();
    // One frame after the level started: tutorials.
    virtual void startLevel() {}
    virtual void hideHint() {}
    // The puzzle was solved.
    virtual void handleCompleted() {}
};

class CountLevelConfigurator : public LevelConfigurator {
    PP_TYPE_NAMED(CountLevelConfigurator, LevelConfigurator, "BalanceScale.CountLevelConfigurator")
  public:
    void configure() override;
    // The hint button: the count autosolver on this object (added when absent) plays one move.
    void handleHintButton();
};

class SortLevelConfigurator : public LevelConfigurator {
    PP_TYPE_NAMED(SortLevelConfigurator, LevelConfigurator, "BalanceScale.SortLevelConfigurator")
  public:
    void configure() override;
    // The hint button: the sort autosolver on this object (added when absent) plays one move.
    void handleHintButton();
};

}  // namespace BalanceScale
