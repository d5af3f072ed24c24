// Owns the drawn surface of one road or road target: a child "Road" made on the first draw, to which it
// hands either the road's cells or a ready list of world points, with its colour. Lists are copied.
#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/RoadSortRoadView.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class RoadDrawer : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(RoadDrawer, LevelStartAwareBehavior, "RoadSort.RoadDrawer")
  public:
    static void describe(engine::TypeBuilder<RoadDrawer>& t);

    engine::Handle<RoadSortBoard> board;
    engine::Handle<RoadSortRoad> road;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // The style of a road made by the point form of drawRoad.
    engine::Handle<RoadSortRoadView> roadVisual;

    void initialize() override {}
    // None before the first draw.
    RoadSortRoad* getRoad() const { return road.get(); }
    // A road made here takes the road's default style.
    void drawRoad(std::span<const IntVec2> waypoints, bool useCellPivot, engine::Vector2 endPivot,
                  bool extendStart, bool extendEnd);
    void drawRoad(std::span<const engine::Vector3> points);
    void handleTouch(IntVec2 cellPosition, bool touchdown) {
        (void)cellPosition;
        (void)touchdown;
    }

  private:
    RoadSortRoad* ensureRoad(bool withStyle);
};

}  // namespace RoadSort
