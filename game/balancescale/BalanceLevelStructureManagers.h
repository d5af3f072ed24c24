// The balance family's two level sequences, count puzzles and sort puzzles, each with its own stored
// level index. Starting a level of either attaches that kind's configurator to the loaded level.
#pragma once

#include "game/core/DynamicLevelStructureManager.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"

class Level;

namespace BalanceScale {

class CountBalanceLevelStructureManager : public DynamicLevelStructureManager {
    PP_TYPE_NAMED(CountBalanceLevelStructureManager, DynamicLevelStructureManager,
                  "BalanceScale.CountBalanceLevelStructureManager")
  public:
    // Builds the level-definition list at once.
    void initialize() override;
    void startLevel() override;
    void handleLevelComplete(Level*) {}
};

class SortBalanceLevelStructureManager : public DynamicLevelStructureManager {
    PP_TYPE_NAMED(SortBalanceLevelStructureManager, DynamicLevelStructureManager,
                  "BalanceScale.SortBalanceLevelStructureManager")
  public:
    void startLevel() override;
};

// A count level: its weights come from the level index.
class CountScaleLevelDefinition : public LevelDefinition {
    PP_TYPE_NAMED(CountScaleLevelDefinition, LevelDefinition, "BalanceScale.CountScaleLevelDefinition")
};

}  // namespace BalanceScale
