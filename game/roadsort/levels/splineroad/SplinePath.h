// A coloured spline road's path: its points in order, drawn through a child drawer ("RoadDrawer") that it
// makes when it starts. drawRoad() draws again (a path point moved); generate() does so only while the
// game runs and the drawer exists.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/roadsort/levels/splineroad/SplinePathPoint.h"
#include "game/roadsort/levels/splineroad/SplineRoadDrawer.h"
#include "game/util/Generatable.h"

namespace SplineRoad {

class SplinePath : public engine::Behaviour, public Generatable {
    PP_TYPE_NAMED(SplinePath, engine::Behaviour, "SplineRoad.SplinePath")
  public:
    Common::ColorType color = Common::ColorType::Unknown;
    engine::Handle<SplineEntrance> entrance;
    engine::Handle<SplineExit> exit;
    std::vector<engine::Handle<SplinePathPoint>> pathPoints;
    engine::Handle<SplineRoadDrawer> drawer;

    static void describe(engine::TypeBuilder<SplinePath>& t);

    void createPath();
    void drawRoad();
    void generate() override;

  protected:
    void start() override { createPath(); }
};

}  // namespace SplineRoad
