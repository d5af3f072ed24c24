// The spline-road puzzle's level: a character-puzzle level whose guide points bend the roads. It adds
// nothing; its outcome comes from its content.
#pragma once

#include "game/guidepoints/IKLevel.h"

namespace SplineRoad {

class SplineRoadLevel : public IKLevel {
    PP_TYPE_NAMED(SplineRoadLevel, IKLevel, "SplineRoad.SplineRoadLevel")
};

}  // namespace SplineRoad
