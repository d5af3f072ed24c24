// The record a level generator leaves on a board it built; its road lists are the board's own record's
// (autosolve and the boosters read them there).
#pragma once

#include "engine/scene/handle.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

struct RoadLevelGenerator {
    using PedestrianMeta = BoardPedestrianRecord;

    struct Meta : BoardGenerationRecord {
        engine::Handle<RoadSortBoard> board;
        // Forces the board cell visualizer to redraw.
        void redrawBoardCells() override;
    };
};

}  // namespace RoadSort
