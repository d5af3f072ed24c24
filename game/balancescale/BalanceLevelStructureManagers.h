// The balance family's two level sequences, count puzzles and sort puzzles, each with its own stored
// level index. Starting a level of either attaches that kind's configurator to the loaded level.
// Every level of a sequence is made from one shared level template, and the definitions past the
// registered indexes are one shared definition: handing out the definition of a level also gives the
// template that level's index, so the level loaded next is the one asked for (not the one whose
// definition first loaded the template).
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
    LevelDefinition* getLevel(int index) override;
};

class SortBalanceLevelStructureManager : public DynamicLevelStructureManager {
    PP_TYPE_NAMED(SortBalanceLevelStructureManager, DynamicLevelStructureManager,
                  "BalanceScale.SortBalanceLevelStructureManager")
  public:
    void startLevel() override;
    LevelDefinition* getLevel(int index) override;
};

// A count level: its weights come from the level index.
class CountScaleLevelDefinition : public LevelDefinition {
    PP_TYPE_NAMED(CountScaleLevelDefinition, LevelDefinition, "BalanceScale.CountScaleLevelDefinition")
};

}  // namespace BalanceScale
