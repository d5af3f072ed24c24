// A level definition whose levels are special: completing one does not move the stored level index, and
// the level may take over the game manager's decisions through its interception hooks.
#pragma once

#include "game/core/LevelDefinition.h"

class SpecialLevelDefinition : public LevelDefinition {
    PP_TYPE(SpecialLevelDefinition, LevelDefinition)
  public:
    void handleLevelInstanceCreated(Level* instance) override;
};
