// Walls round a rectangular area: when it first runs, the template's side pieces are moved to the edges
// of the area centred on `center` with extent `size`, a side on the x axis (left or right) stretched to
// the area's depth, a side on the z axis (front or back) to its width; each keeps its own height.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace RoadSort {

class WallsVisualizer : public engine::Behaviour {
    PP_TYPE_NAMED(WallsVisualizer, engine::Behaviour, "RoadSort.WallsVisualizer")
  public:
    static void describe(engine::TypeBuilder<WallsVisualizer>& t) {
        t.field("sideVisuals", &WallsVisualizer::sideVisuals)
            .field("center", &WallsVisualizer::center)
            .field("size", &WallsVisualizer::size);
    }

    std::vector<engine::Handle<engine::Transform>> sideVisuals;
    engine::Vector3 center;
    engine::Vector3 size;

    // Lays the sides round the area now.
    void layOut();

  protected:
    void start() override { layOut(); }
};

}  // namespace RoadSort
