// Base of the road surface styles: draw() builds the meshes of `road` from its Bézier path component and
// its colour.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace RoadSort {

class RoadSortRoad;

class RoadSortRoadView : public engine::Behaviour {
    PP_TYPE_NAMED(RoadSortRoadView, engine::Behaviour, "RoadSort.RoadSortRoadView")
  public:
    static void describe(engine::TypeBuilder<RoadSortRoadView>& t) {
        t.field("road", &RoadSortRoadView::road);
    }

    engine::Handle<RoadSortRoad> road;

    virtual void draw() {}
};

}  // namespace RoadSort
