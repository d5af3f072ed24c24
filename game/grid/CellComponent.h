// What occupies the cells of a grid, and what is placed onto or moves over them.
#pragma once

#include "game/util/IntVec2.h"

namespace Jam {

// Marks things that are placed onto cells or move over them (cars, car entrances, shapes). No operations.
class CellPlaceable {
  public:
    virtual ~CellPlaceable() = default;
};

// Everything that registers itself on cells. `placeable` may be none.
class CellComponent {
  public:
    virtual ~CellComponent() = default;
    virtual void handlePlaced(CellPlaceable* placeable, IntVec2 cell) = 0;
    virtual bool canPlace(CellPlaceable* placeable, IntVec2 cell) = 0;
};

}  // namespace Jam
