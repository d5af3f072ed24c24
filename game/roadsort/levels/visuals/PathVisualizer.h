// Shows one road group on the board: every connected chain of its parts as a road in the group's colour,
// redrawn whenever the group's state changes. Bus-stop lines use the same drawing in their own class.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

class PathVisualizer : public engine::Behaviour {
    PP_TYPE_NAMED(PathVisualizer, engine::Behaviour, "RoadSort.PathVisualizer")
  public:
    static void describe(engine::TypeBuilder<PathVisualizer>& t);

    engine::Handle<DrawablePathGroup> paths;
    engine::Handle<RoadSortBoard> board;
    Common::ColorType colorType = Common::ColorType::Unknown;
    // One drawer per chain drawn last.
    std::vector<engine::Handle<RoadDrawer>> drawers;

    // Whether cars on this road follow a rounder curve.
    virtual bool isMoreCurvedPath() const { return false; }
    // Draws the group's chains now.
    void redraw();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    engine::Connection stateConnection_;
};

class BusStopPathVisualizer : public PathVisualizer {
    PP_TYPE_NAMED(BusStopPathVisualizer, PathVisualizer, "RoadSort.BusStopPathVisualizer")
};

// The roads of the vehicle kinds (CarBody::getPathVisualizerType picks one per body): cars, bullet
// trains, trains and trams, camels, and every vehicle under the subway-map look. Rails and wide lines
// take rounder curves.
class CarPathVisualizer : public PathVisualizer {
    PP_TYPE_NAMED(CarPathVisualizer, PathVisualizer, "RoadSort.CarPathVisualizer")
};

class BulletTrainPathVisualizer : public CarPathVisualizer {
    PP_TYPE_NAMED(BulletTrainPathVisualizer, CarPathVisualizer, "RoadSort.BulletTrainPathVisualizer")
};

class TrainPathVisualizer : public CarPathVisualizer {
    PP_TYPE_NAMED(TrainPathVisualizer, CarPathVisualizer, "RoadSort.TrainPathVisualizer")
  public:
    bool isMoreCurvedPath() const override { return true; }
};

class WideLinePathVisualizer : public CarPathVisualizer {
    PP_TYPE_NAMED(WideLinePathVisualizer, CarPathVisualizer, "RoadSort.WideLinePathVisualizer")
  public:
    bool isMoreCurvedPath() const override { return true; }
};

class SubwayMapPathVisualizer : public CarPathVisualizer {
    PP_TYPE_NAMED(SubwayMapPathVisualizer, CarPathVisualizer, "RoadSort.SubwayMapPathVisualizer")
};

}  // namespace RoadSort
