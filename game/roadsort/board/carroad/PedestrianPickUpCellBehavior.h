// A bus-stop cell: the road cell in front of a bus stop. A bus of the stop's colour entering it stands
// while pedestrians board from the stop's queue one by one, kBoardingSeconds apart, and drives on once its
// seats are full or nobody is left to hand over. Buses of other colours pass.
#pragma once

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/ColorType.h"
#include "game/roadsort/board/SingleCellBehavior.h"
#include "game/roadsort/board/carroad/PedestrianPickUpQueue.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class Car;

class PedestrianPickUpCellBehavior : public Jam::SingleCellBehavior {
    PP_TYPE_NAMED(PedestrianPickUpCellBehavior, Jam::SingleCellBehavior,
                  "RoadSort.PedestrianPickUpCellBehavior")
  public:
    static void describe(engine::TypeBuilder<PedestrianPickUpCellBehavior>& t);

    static constexpr float kBoardingSeconds = 0.1f;

    engine::Handle<PedestrianPickUpQueue> pedestrianQueue;
    Common::ColorType color = Common::ColorType::Unknown;
    IntVec2 normal;

    bool canPlace(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
        return true;
    }
    void handlePlaced(Jam::CellPlaceable* placeable, IntVec2 cell) override;

  private:
    engine::Task doPedestrianSequence(engine::Handle<Car> car);
};

}  // namespace RoadSort
