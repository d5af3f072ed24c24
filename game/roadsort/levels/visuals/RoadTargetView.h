// The view shown at a fixed road target's exit cell. Its look is the road visuals' to build.
#pragma once

#include "engine/scene/component.h"

namespace RoadSort {

class RoadTargetView : public engine::Behaviour {
    PP_TYPE_NAMED(RoadTargetView, engine::Behaviour, "RoadSort.RoadTargetView")
};

}  // namespace RoadSort
