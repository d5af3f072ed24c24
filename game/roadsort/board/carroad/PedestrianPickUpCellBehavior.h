// A bus-stop cell: pedestrians of its colour wait there to be picked up by a passing road.
#pragma once

#include "engine/scene/component.h"
#include "game/core/ColorType.h"
#include "game/grid/CellComponent.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class PedestrianPickUpCellBehavior : public engine::Behaviour, public Jam::CellComponent {
    PP_TYPE_NAMED(PedestrianPickUpCellBehavior, engine::Behaviour, "RoadSort.PedestrianPickUpCellBehavior")
  public:
    static void describe(engine::TypeBuilder<PedestrianPickUpCellBehavior>& t) {
        t.field("cell", &PedestrianPickUpCellBehavior::cell)
            .field("color", &PedestrianPickUpCellBehavior::color);
    }

    IntVec2 cell;
    Common::ColorType color = Common::ColorType::Unknown;

    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
};

}  // namespace RoadSort
