// Ends a car at its road's end: a road ending in a tunnel on the board lets the car dive into it and ends it
// 0.75 s later; a road ending off the board ends it at once.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/PathAgentSwallower.h"
#include "game/roadsort/board/PathAgentVisualizer.h"

namespace RoadSort {

class CarSwallower : public PathAgentSwallower {
    PP_TYPE_NAMED(CarSwallower, PathAgentSwallower, "RoadSort.CarSwallower")
  public:
    static constexpr float diveDuration = 0.75f;
    static constexpr float kTurnDuration = 0.25f;
    // Along the car's forward direction, for bodies that drive into the tunnel mouth.
    static constexpr float kForwardNudge = 0.2f;
    // The squash of bodies that scale into the tunnel.
    static constexpr engine::Vector3 kTunnelScale{0.5f, 0.0f, 0.0f};

    engine::Handle<PathAgentVisualizer> agentVisualizer;

    void swallow(PathAgent* agent) override;
    static void describe(engine::TypeBuilder<CarSwallower>& t);

  private:
    bool roadEndsOnBoard() const;
};

// Keeps the car standing at its road's end, still on its spawner, where it waits for the special passenger.
class SpecialCarSwallower : public CarSwallower {
    PP_TYPE_NAMED(SpecialCarSwallower, CarSwallower, "RoadSort.SpecialCarSwallower")
  public:
    void swallow(PathAgent*) override {}
};

}  // namespace RoadSort
