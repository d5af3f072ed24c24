// What occupies the cells of a grid, and what is placed onto or moves over them.
#pragma once

#include "game/util/IntVec2.h"

namespace engine {
class Object;
}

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
    // The scene object this occupant is, none for a plain object; cells hold scene objects weakly. The
    // default finds it with a cross-cast, which is slow: occupants that register on many cells often
    // answer directly.
    virtual const engine::Object* cellOccupantObject() const;
};

}  // namespace Jam
