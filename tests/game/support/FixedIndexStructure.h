// A level structure that answers a stored level index set by the test, for code that only reads the index
// (menus, HUD buttons, promotions); it holds no levels.
#pragma once

#include "game/core/LevelStructureManager.h"

namespace gametest {

class FixedIndexStructure : public LevelStructureManager {
  public:
    int index = 1;
    void initialize() override {}
    int getLevelIndex() override { return index; }
    int getMaxLevelIndex() override { return 100; }
    LevelDefinition* getLevel(int) override { return nullptr; }
};

}  // namespace gametest
