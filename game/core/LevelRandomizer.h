// An editor component beside a level list; its generate button does nothing.
#pragma once

#include "game/util/Generator.h"

class LevelRandomizer : public Generator {
    PP_TYPE(LevelRandomizer, Generator)
  public:
    void generate() override {}
};
