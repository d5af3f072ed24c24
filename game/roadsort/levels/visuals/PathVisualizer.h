// Shows one road group on the board: every connected chain of its parts as a road in the group's colour,
// redrawn whenever the group's state changes. Bus-stop lines use the same drawing in their own class.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortRoadView.h"

namespace RoadSort {

class RoadDrawPathHint;

class PathVisualizer : public engine::Behaviour {
    PP_TYPE_NAMED(PathVisualizer, engine::Behaviour, "RoadSort.PathVisualizer")
  public:
    static void describe(engine::TypeBuilder<PathVisualizer>& t);

    engine::Handle<DrawablePathGroup> paths;
    engine::Handle<RoadSortBoard> board;
    Common::ColorType colorType = Common::ColorType::Unknown;
    // The visual of a one-cell road and the road style (none: the default road view).
    engine::AssetRef<engine::GameObject> singleCellVisualPrefab;
    engine::Handle<RoadSortRoadView> roadVisual;
    // One drawer per chain drawn last.
    std::vector<engine::Handle<RoadDrawer>> drawers;

    // Whether cars on this road follow a rounder curve.
    virtual bool isMoreCurvedPath() const { return false; }
    // Draws the group's chains now.
    void redraw();
    // The draw-path hint now demonstrates this road; the base view shows nothing more.
    virtual void handleHintShown(RoadDrawPathHint* hint) { (void)hint; }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    engine::Connection stateConnection_;
};

class BusStopPathVisualizer : public PathVisualizer {
    PP_TYPE_NAMED(BusStopPathVisualizer, PathVisualizer, "RoadSort.BusStopPathVisualizer")
};

// The car roads of the levels that first show tunnels and the very first level; they draw as the plain
// road visualizer for now.
class TutorialCarPathVisualizer : public PathVisualizer {
    PP_TYPE_NAMED(TutorialCarPathVisualizer, PathVisualizer, "RoadSort.TutorialCarPathVisualizer")
};
class TutorialTargetArrowCarPathVisualizer : public PathVisualizer {
    PP_TYPE_NAMED(TutorialTargetArrowCarPathVisualizer, PathVisualizer,
                  "RoadSort.TutorialTargetArrowCarPathVisualizer")
};

}  // namespace RoadSort
