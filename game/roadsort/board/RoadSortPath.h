// The cell list of one drawn road, origin first and tip last, with the offset of its end inside the tip
// cell (cell units, each component within -0.5 .. 0.5).
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class RoadSortPath : public engine::Behaviour {
    PP_TYPE_NAMED(RoadSortPath, engine::Behaviour, "RoadSort.RoadSortPath")
  public:
    static void describe(engine::TypeBuilder<RoadSortPath>& t) {
        t.field("path", &RoadSortPath::path).field("endPivot", &RoadSortPath::endPivot);
    }

    std::vector<IntVec2> path;
    engine::Vector2 endPivot;
};

}  // namespace RoadSort
