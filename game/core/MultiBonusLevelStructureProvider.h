// A list of bonus levels. The bonus-level intro is shown only for a definition numbered 0, which the list
// never gives (it numbers from 1).
#pragma once

#include "game/core/LevelDefinitionListStructureProvider.h"

class MultiBonusLevelStructureProvider : public LevelDefinitionListStructureProvider {
    PP_TYPE(MultiBonusLevelStructureProvider, LevelDefinitionListStructureProvider)
  public:
    void handleLevelInstanceCreated(Level* level) override;
};
