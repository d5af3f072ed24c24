// The record a level generator leaves on a board it built; its road lists are the board's own record's
// (autosolve and the boosters read them there).
#pragma once

#include "game/roadsort/board/BoardRecords.h"

namespace RoadSort {

struct RoadLevelGenerator {
    using PedestrianMeta = BoardPedestrianRecord;

    struct Meta : BoardGenerationRecord {
        // Forces the board cell visualizer to redraw.
        void redrawBoardCells() override;
    };
};

}  // namespace RoadSort
