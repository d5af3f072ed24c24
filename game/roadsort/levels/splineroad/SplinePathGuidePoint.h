// The handle on a movable point of a spline road: dragged like any guide point, it then moves its road
// point to its control point, which redraws the road and lets the cars follow the new one.
#pragma once

#include "engine/scene/handle.h"
#include "game/guidepoints/GuidePoint.h"

namespace SplineRoad {

class SplinePathBuilder;

class SplinePathGuidePoint : public GuidePoint {
    PP_TYPE_NAMED(SplinePathGuidePoint, GuidePoint, "SplineRoad.SplinePathGuidePoint")
  public:
    engine::Handle<SplinePathBuilder> pathBuilder;
    int pathPointIndex = 0;

    static void describe(engine::TypeBuilder<SplinePathGuidePoint>& t);

    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 touchDelta) override;
};

}  // namespace SplineRoad
