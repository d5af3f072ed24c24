// The record of a multi-board map level that each of its boards holds.
#pragma once

#include "game/roadsort/board/BoardRecords.h"

namespace RoadSort {

struct RoadLevelMap {
    struct MapMeta : BoardMapRecord {
        int boardIndex = 0;
    };
};

}  // namespace RoadSort
