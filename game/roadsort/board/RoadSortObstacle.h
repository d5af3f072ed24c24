// An obstacle strip on the board along an authored grid path, with the margin to the cell edges and the
// height of its band. Only what those who lay a strip set is here; the strip itself is the obstacle
// module's.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/GridPathProvider.h"

namespace RoadSort {

class RoadSortObstacle : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(RoadSortObstacle, LevelStartAwareBehavior, "RoadSort.RoadSortObstacle")
  public:
    static void describe(engine::TypeBuilder<RoadSortObstacle>& t) {
        t.field("pathProvider", &RoadSortObstacle::pathProvider)
            .field("padding", &RoadSortObstacle::padding)
            .field("height", &RoadSortObstacle::height);
    }

    engine::Handle<GridPathProvider> pathProvider;
    // Margin between the band's edge and the cell's edge on each side, in total cell sizes.
    float padding = 0.0f;
    float height = 0.1f;

    void initialize() override {}
};

}  // namespace RoadSort
