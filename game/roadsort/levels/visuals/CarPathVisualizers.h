// The visualizers of car roads. Each new road drawer of a car road carries the style of its vehicle:
//
//   CarPathVisualizer          the default style (a road without a view of its own)
//   BulletTrainPathVisualizer  BulletTrainTracksRoadView
//   LinePathVisualizer         LineRoadView, rounder curves
//   SubwayMapPathVisualizer    SubwayMapRoadView
//   TrainPathVisualizer        TrainTracksRoadView, rounder curves
//   WideLinePathVisualizer     WideLineRoadView, rounder curves
#pragma once

#include "engine/scene/type_info.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/roadsort/levels/visuals/RoadViews.h"

namespace RoadSort {

class CarPathVisualizer : public PathVisualizer {
    PP_TYPE_NAMED(CarPathVisualizer, PathVisualizer, "RoadSort.CarPathVisualizer")
  public:
    // The visualizer class of roads driven by `body`; the subway map's whenever that look is on.
    static const engine::TypeInfo& typeFor(CarBodyType body, bool subwayMapGraphics);

  protected:
    RoadDrawer* createRoadDrawer() override;
    // Adds this road's style to a new drawer's object; none keeps the default style.
    virtual RoadSortRoadView* addRoadView(engine::GameObject& object) {
        (void)object;
        return nullptr;
    }
};

// A car visualizer whose drawers carry a `View`.
template <class View, bool kMoreCurved>
class StyledCarPathVisualizer : public CarPathVisualizer {
  public:
    bool isMoreCurvedPath() const override { return kMoreCurved; }

  protected:
    RoadSortRoadView* addRoadView(engine::GameObject& object) override { return object.addComponent<View>(); }
};

class BulletTrainPathVisualizer : public StyledCarPathVisualizer<BulletTrainTracksRoadView, false> {
    PP_TYPE_NAMED(BulletTrainPathVisualizer, CarPathVisualizer, "RoadSort.BulletTrainPathVisualizer")
};

class LinePathVisualizer : public StyledCarPathVisualizer<LineRoadView, true> {
    PP_TYPE_NAMED(LinePathVisualizer, CarPathVisualizer, "RoadSort.LinePathVisualizer")
};

class SubwayMapPathVisualizer : public StyledCarPathVisualizer<SubwayMapRoadView, false> {
    PP_TYPE_NAMED(SubwayMapPathVisualizer, CarPathVisualizer, "RoadSort.SubwayMapPathVisualizer")
};

class TrainPathVisualizer : public StyledCarPathVisualizer<TrainTracksRoadView, true> {
    PP_TYPE_NAMED(TrainPathVisualizer, CarPathVisualizer, "RoadSort.TrainPathVisualizer")
};

class WideLinePathVisualizer : public StyledCarPathVisualizer<WideLineRoadView, true> {
    PP_TYPE_NAMED(WideLinePathVisualizer, CarPathVisualizer, "RoadSort.WideLinePathVisualizer")
};

}  // namespace RoadSort
