// The tunnels a spline road runs between. Each turns to its direction in the ground plane and hands out
// the world positions of the points along its own stretch of road (exitPoints, in list order): the
// entrance's are read backwards into the road, the exit's forwards.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/Direction.h"

namespace SplineRoad {

class Tunnel : public engine::Behaviour {
    PP_TYPE(Tunnel, engine::Behaviour)
  public:
    Common::Direction direction = Common::Direction::Right;
    std::vector<engine::Handle<engine::Transform>> exitPoints;

    static void describe(engine::TypeBuilder<Tunnel>& t);

  protected:
    // Turns to `direction`, then the points' world positions; a point that is gone is left out.
    std::vector<engine::Vector3> turnAndGetPoints();
};

class TunnelEntrance : public Tunnel {
    PP_TYPE_NAMED(TunnelEntrance, Tunnel, "SplineRoad.TunnelEntrance")
  public:
    std::vector<engine::Vector3> getPathEntrancePoints() { return turnAndGetPoints(); }
};

class TunnelExit : public Tunnel {
    PP_TYPE_NAMED(TunnelExit, Tunnel, "SplineRoad.TunnelExit")
  public:
    std::vector<engine::Vector3> getPathExitPoints() { return turnAndGetPoints(); }
};

}  // namespace SplineRoad
