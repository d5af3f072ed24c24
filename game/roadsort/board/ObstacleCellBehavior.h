// An obstacle on its cells: car entrances (and types derived from them) may not be placed there; anything
// else, and no placeable at all, may. Registered on cells through registerOn, it leaves them again when it
// is destroyed.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/grid/CellComponent.h"
#include "game/grid/Grid.h"
#include "game/util/IntVec2.h"

namespace Jam {

class ObstacleCellBehavior : public engine::Behaviour, public CellComponent {
    PP_TYPE_NAMED(ObstacleCellBehavior, engine::Behaviour, "Jam.ObstacleCellBehavior")
  public:
    void handlePlaced(CellPlaceable* placeable, IntVec2 cell) override;
    bool canPlace(CellPlaceable* placeable, IntVec2 cell) override;
    // Registers on each of the grid's cells.
    void registerOn(Grid& grid, const std::vector<IntVec2>& cells);

  protected:
    void onDestroy() override;

  private:
    engine::Handle<Grid> grid_;
    std::vector<IntVec2> cells_;
};

}  // namespace Jam
