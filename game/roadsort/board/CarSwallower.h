// Ends a car at its road's end: a road ending in a tunnel on the board lets the car dive into it and ends it
// 0.75 s later; a road ending off the board ends it at once.
#pragma once

#include "engine/scene/handle.h"
#include "game/roadsort/board/PathAgentSwallower.h"
#include "game/roadsort/board/PathAgentVisualizer.h"

namespace RoadSort {

class CarSwallower : public PathAgentSwallower {
    PP_TYPE_NAMED(CarSwallower, PathAgentSwallower, "RoadSort.CarSwallower")
  public:
    static constexpr float diveDuration = 0.75f;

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
