// A level list whose levels are the loading level and the couple-level completion level.
#pragma once

#include "game/core/LevelDefinitionListStructureProvider.h"

class LoadingLevelStructureProvider : public LevelDefinitionListStructureProvider {
    PP_TYPE(LoadingLevelStructureProvider, LevelDefinitionListStructureProvider)
  public:
    // The list's index 0: none unless the list holds exactly one level.
    LevelDefinition* getLoadingLevel() { return getLevelDefinition(0, 0); }
    LevelDefinition* getCoupleLevelCompletionLevel() { return getLevelDefinition(1, 0); }
};
