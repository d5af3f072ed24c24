// Drives the gradual generation of a board: the boards still to build and how far it has got.
#pragma once

#include "game/roadsort/board/BoardRecords.h"

namespace RoadSort {

struct LevelGenerationIterator : BoardGenerationDriver {
    int currentIndex = 0;
    int count = 0;
};

}  // namespace RoadSort
