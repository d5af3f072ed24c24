// The markers of a spline road: one path point (its object's world position is the point), and the two
// ends of a spline path, which carry nothing.
#pragma once

#include "engine/scene/component.h"

namespace SplineRoad {

class SplinePathPoint : public engine::Behaviour {
    PP_TYPE_NAMED(SplinePathPoint, engine::Behaviour, "SplineRoad.SplinePathPoint")
};

class SplineEntrance : public engine::Behaviour {
    PP_TYPE_NAMED(SplineEntrance, engine::Behaviour, "SplineRoad.SplineEntrance")
};

class SplineExit : public engine::Behaviour {
    PP_TYPE_NAMED(SplineExit, engine::Behaviour, "SplineRoad.SplineExit")
};

}  // namespace SplineRoad
