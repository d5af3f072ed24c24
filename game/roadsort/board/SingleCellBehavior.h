// Base of the one-cell board behaviours (bus stops, stop signs): registers itself on its cell of the
// board's grid when the level starts.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/Generatable.h"
#include "game/util/IntVec2.h"

namespace Jam {

class SingleCellBehavior : public LevelStartAwareBehavior, public CellComponent, public Generatable {
    PP_TYPE_NAMED(SingleCellBehavior, LevelStartAwareBehavior, "Jam.SingleCellBehavior")
  public:
    static void describe(engine::TypeBuilder<SingleCellBehavior>& t);

    engine::Handle<RoadSort::RoadSortBoard> board;
    IntVec2 cell;

    // Subclasses that override it call it first.
    void initialize() override;
    bool canPlace(CellPlaceable* placeable, IntVec2 cell) override = 0;
    void handlePlaced(CellPlaceable* placeable, IntVec2 cell) override = 0;
    // Snaps `cell` and the object to the board cell under the object.
    void generate() override;
};

}  // namespace Jam
