// One drawn spline road: a Bézier path through its waypoints' world positions and two solid bands swept
// along it, a grey inner one (half-width kInnerHalfWidth, raised kInnerLift) over a coloured outer rim
// (kOuterHalfWidth, kOuterLift), both kThickness thick, their texture tiled length x kTilingPerUnit.
// createRoad() throws the previous road away and builds it anew; with fewer than two waypoints there is
// no road.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/roadsort/levels/splineroad/SplinePathPoint.h"
#include "game/util/Generatable.h"

class RoadMeshCreator;

namespace SplineRoad {

class Road : public engine::Behaviour, public Generatable {
    PP_TYPE_NAMED(Road, engine::Behaviour, "SplineRoad.SplineRoad")
  public:
    static constexpr float kInnerHalfWidth = 0.4f;
    static constexpr float kInnerLift = 0.21f;
    static constexpr float kOuterHalfWidth = 0.49f;
    static constexpr float kOuterLift = 0.2f;
    static constexpr float kThickness = 0.5f;
    static constexpr float kTilingPerUnit = 1.5f;

    std::vector<engine::Handle<SplinePathPoint>> waypoints;
    engine::Handle<engine::GameObject> road;
    engine::Color color;
    engine::Handle<engine::PathCreator> bezierPath;

    static void describe(engine::TypeBuilder<Road>& t);

    void createRoad();
    void generate() override { createRoad(); }
    // The band generators of the road built last (none without a road).
    RoadMeshCreator* innerBand() const;
    RoadMeshCreator* outerBand() const;
};

}  // namespace SplineRoad
