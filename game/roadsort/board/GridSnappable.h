// Authoring aid: snaps its object onto the centre of the grid cell under it, at the grid's height.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/grid/Grid.h"
#include "game/util/Generatable.h"

namespace RoadSort {

class GridSnappable : public engine::Behaviour, public Generatable {
    PP_TYPE_NAMED(GridSnappable, engine::Behaviour, "RoadSort.GridSnappable")
  public:
    static void describe(engine::TypeBuilder<GridSnappable>& t) { t.field("grid", &GridSnappable::grid); }

    engine::Handle<Jam::Grid> grid;

    void snapToClosestGrid();
    // Snaps when enabled.
    void generate() override;
};

}  // namespace RoadSort
