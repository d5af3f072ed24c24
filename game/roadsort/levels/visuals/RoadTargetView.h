// Markers of a road's ends: their templates carry the visuals shown at a road's start (RoadOriginView)
// and at a fixed road target's exit cell (RoadTargetView).
#pragma once

#include "engine/scene/component.h"

namespace RoadSort {

class RoadTargetView : public engine::Behaviour {
    PP_TYPE_NAMED(RoadTargetView, engine::Behaviour, "RoadSort.RoadTargetView")
};

class RoadOriginView : public engine::Behaviour {
    PP_TYPE_NAMED(RoadOriginView, engine::Behaviour, "RoadSort.RoadOriginView")
};

class MockRoadTargetView : public RoadTargetView {
    PP_TYPE_NAMED(MockRoadTargetView, RoadTargetView, "RoadSort.MockRoadTargetView")
};

}  // namespace RoadSort
