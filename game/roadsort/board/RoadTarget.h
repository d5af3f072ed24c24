// A fixed, pre-authored road: it draws a road in its colour through its waypoints (when there are at least
// two), occupies their cells and shows the road-target view at its first waypoint, made once while
// playing.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/ColorType.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadPoint.h"
#include "game/roadsort/board/RoadSortPath.h"

namespace RoadSort {

class RoadTarget : public RoadPoint {
    PP_TYPE_NAMED(RoadTarget, RoadPoint, "RoadSort.RoadTarget")
  public:
    static void describe(engine::TypeBuilder<RoadTarget>& t);

    Common::ColorType colorType = Common::ColorType::Unknown;
    engine::Handle<GridPathWaypoints> gridPathWaypoints;
    engine::Handle<RoadSortPath> path;
    // The instantiated view (the level's road-target view template).
    engine::Handle<engine::Transform> view;
    engine::Handle<RoadDrawer> roadDrawer;

    void initialize() override;
    void createView();
    IntVec2 getExitCell() const;
    void handlePlaced(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
    }
    bool canPlace(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
        return true;
    }

  protected:
    void onDestroy() override;

  private:
    std::vector<IntVec2> registeredCells_;
};

}  // namespace RoadSort
