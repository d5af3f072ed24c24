// Draws a spline path's road: the first drawing makes the child "Road" with its SplineRoad, every drawing
// hands it the path points and the drawer's colour and rebuilds it.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/levels/splineroad/SplinePathPoint.h"

namespace SplineRoad {

class Road;

class SplineRoadDrawer : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(SplineRoadDrawer, LevelStartAwareBehavior, "SplineRoad.SplineRoadDrawer")
  public:
    engine::Handle<Road> road;
    engine::Color color;

    static void describe(engine::TypeBuilder<SplineRoadDrawer>& t);

    void initialize() override {}
    void drawRoad(const std::vector<engine::Handle<SplinePathPoint>>& waypoints);
    Road* getRoad() const { return road.get(); }
};

}  // namespace SplineRoad
