// An obstacle on its cells: car entrances (and types derived from them) may not be placed there; anything
// else, and no placeable at all, may.
#pragma once

#include "engine/scene/component.h"
#include "game/grid/CellComponent.h"

namespace Jam {

class ObstacleCellBehavior : public engine::Behaviour, public CellComponent {
    PP_TYPE_NAMED(ObstacleCellBehavior, engine::Behaviour, "Jam.ObstacleCellBehavior")
  public:
    void handlePlaced(CellPlaceable* placeable, IntVec2 cell) override;
    bool canPlace(CellPlaceable* placeable, IntVec2 cell) override;
};

}  // namespace Jam
