// Builds one spline road when its level has loaded: path points from the entrance tunnel's points (read
// backwards), one per waypoint cell (each raised kHeightStep x its index, so crossing roads never fight over
// one height), the draggable points of `movableGuidePoints` after the waypoint its first cell coincides
// with (each with a guide point indexing its own path point), and the exit tunnel's points; then the
// path that draws them, and the road's car queue (speed kQueueSpeed, the road's colour).
//
// Without a grid, waypoints, registry or either tunnel template it logs once and builds nothing.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/core/Direction.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/grid/Grid.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/levels/splineroad/SplinePathPoint.h"

namespace SplineRoad {

class SplinePath;
class CarQueue;

class SplinePathBuilder : public LevelLoadedAwareBehavior {
    PP_TYPE_NAMED(SplinePathBuilder, LevelLoadedAwareBehavior, "SplineRoad.SplinePathBuilder")
  public:
    static constexpr float kHeightStep = 0.0005f;
    static constexpr float kQueueSpeed = 2.0f;

    engine::Handle<Jam::Grid> grid;
    engine::Handle<RoadSort::GridPathWaypoints> waypoints;
    engine::Handle<RoadSort::GridPathWaypoints> movableGuidePoints;
    Common::ColorType color = Common::ColorType::Unknown;
    std::vector<engine::Handle<SplinePathPoint>> points;
    engine::Handle<SplinePath> splinePath;
    engine::Handle<CarQueue> carQueue;
    Common::Direction entranceDirection = Common::Direction::Right;
    Common::Direction exitDirection = Common::Direction::Right;

    static void describe(engine::TypeBuilder<SplinePathBuilder>& t);

    void initialize() override;
    void createCarQueue();
    // Moves one path point (an index outside the list changes nothing), redraws the road and tells the
    // car queue to follow it.
    void setPathPointPosition(int pathPointIndex, engine::Vector3 worldPosition);

  private:
    SplinePathPoint* addPoint(engine::Vector3 position);
};

}  // namespace SplineRoad
