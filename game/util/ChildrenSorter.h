// Sorts its children in the editor; nothing in the game.
#pragma once

#include "game/util/Generator.h"

class ChildrenSorter : public Generator {
    PP_TYPE(ChildrenSorter, Generator)
  public:
    void generate() override {}
};
