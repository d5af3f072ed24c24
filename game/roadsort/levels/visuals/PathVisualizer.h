// The view of one road: on every state change of its group it asks the group for the road's connected
// pieces and draws each piece of two or more cells through a road drawer of its own (made under the
// level, reused in piece order across redraws); a piece shorter than that has no drawer.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathState.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortRoadView.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class PathVisualizer : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PathVisualizer, LevelStartAwareBehavior, "RoadSort.PathVisualizer")
  public:
    // One drawn piece of the road.
    struct RoadWrapper {
        engine::Handle<RoadDrawer> roadDrawer;
        std::vector<PathState> pathStates;
    };

    engine::Handle<DrawablePathGroup> paths;
    engine::Handle<RoadSortBoard> board;
    Common::ColorType colorType = Common::ColorType::Unknown;
    // The style handed to the road drawers; none gives the road's default style.
    engine::Handle<RoadSortRoadView> roadVisual;
    std::vector<RoadWrapper> roads;
    // Pieces at the last refresh (0 before the first).
    int connectedPathCount = 0;
    bool visible = true;

    static void describe(engine::TypeBuilder<PathVisualizer>& t);

    // At level start: follows the group and draws what is there.
    void initialize() override;
    void refresh();
    virtual void draw(const std::vector<IntVec2>& allCells, RoadWrapper& road, engine::Vector2 pivot,
                      bool extendStart, bool extendEnd);
    void removeRoad(size_t index);

  protected:
    void onDestroy() override;

  private:
    engine::Connection groupConnection_;
};

}  // namespace RoadSort
