// Stands in for the view of a road's origin in scenes that show none.
#pragma once

#include "engine/scene/component.h"

namespace RoadSort::View {

class MockRoadOriginView : public engine::Behaviour {
    PP_TYPE_NAMED(MockRoadOriginView, engine::Behaviour, "RoadSort.View.MockRoadOriginView")
};

}  // namespace RoadSort::View
