// A level-building step that sorts its children; it does nothing in the game.
#pragma once

#include "game/util/Generator.h"

class ChildrenSorter : public Generator {
    PP_TYPE(ChildrenSorter, Generator)
  public:
    void generate() override {}
};
