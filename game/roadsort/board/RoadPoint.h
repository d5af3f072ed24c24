// Base of everything that marks a road's point on a board: the drawable parts of the player's roads and
// the fixed road targets. It occupies grid cells and finds its level when the level starts.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

class RoadPoint : public LevelStartAwareBehavior, public Jam::CellComponent, public Jam::CellPlaceable {
    PP_TYPE_NAMED(RoadPoint, LevelStartAwareBehavior, "RoadSort.RoadPoint")
  public:
    static void describe(engine::TypeBuilder<RoadPoint>& t) {
        t.field("board", &RoadPoint::board).field("level", &RoadPoint::level);
    }

    engine::Handle<RoadSortBoard> board;
    engine::Handle<BoardLevel> level;

    // The nearest road-sorting level at or above the object.
    void initialize() override;
    // Authoring action; nothing to build by default.
    virtual void generate() {}
};

}  // namespace RoadSort
