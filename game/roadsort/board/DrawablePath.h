// One part of a road on the board: the cell path the player extends and retraces.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/RoadSortPath.h"

namespace RoadSort {

class DrawablePath : public engine::Behaviour {
    PP_TYPE_NAMED(DrawablePath, engine::Behaviour, "RoadSort.DrawablePath")
  public:
    static void describe(engine::TypeBuilder<DrawablePath>& t) { t.field("path", &DrawablePath::path); }

    engine::Handle<RoadSortPath> path;
};

}  // namespace RoadSort
