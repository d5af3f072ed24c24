// The grid type of the road-sorting boards: a Jam grid with nothing of its own.
#pragma once

#include "game/grid/Grid.h"
#include "game/util/Generatable.h"

class RoadSortGrid : public Jam::Grid, public Generatable {
    PP_TYPE(RoadSortGrid, Jam::Grid)
  public:
    void generate() override {}
};
