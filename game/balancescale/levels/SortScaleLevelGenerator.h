// A developer panel for building sort levels: it regenerates the level it sits in with chosen counts (or
// freshly drawn ones), undoes the last move and saves the level. Its buttons are developer actions.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/DebugActionButton.h"
#include "game/util/DebugActionButtonHolder.h"

namespace BalanceScale {

class BalanceScaleLevel;
class SortLevelConfigurator;

class SortScaleLevelGenerator : public engine::Behaviour, public DebugActionButtonHolder {
    PP_TYPE_NAMED(SortScaleLevelGenerator, engine::Behaviour, "BalanceScale.SortScaleLevelGenerator")
  public:
    DebugActionButton toggleHint;
    DebugActionButton undo;
    DebugActionButton generateLevel;
    DebugActionButton randomizeParamsAndGenerate;
    DebugActionButton saveLevel;
    int weightStackCount = 4;
    int colorCount = 0;
    int weightCountPerStack = 4;
    // The enclosing level, found when the panel first runs.
    engine::Handle<BalanceScaleLevel> level;

    static void describe(engine::TypeBuilder<SortScaleLevelGenerator>& t);

    void handleDebugButtonPressed(const DebugActionButton& property) override;

  protected:
    void start() override;

  private:
    BalanceScaleLevel* findLevel();
    SortLevelConfigurator* findConfigurator();
};

}  // namespace BalanceScale
