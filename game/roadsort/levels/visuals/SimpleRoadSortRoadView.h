// The default road style: a narrow inner strip (the asphalt) just above a wider outer strip in the road's
// colour, whose edges show on both sides.
#pragma once

#include <array>

#include "game/roadsort/levels/visuals/RoadStripView.h"

namespace RoadSort {

class SimpleRoadSortRoadView : public RoadStripView {
    PP_TYPE_NAMED(SimpleRoadSortRoadView, RoadStripView, "RoadSort.SimpleRoadSortRoadView")
  public:
    static constexpr std::array<RoadStripSpec, 2> kStrips{{
        {true, StripTop::RoadInner, 1.5f, 0.22f, 0.5f, true, 0.01f, true, 0.0f, 0.0f},
        {false, StripTop::TintedOuter, 0.0f, 0.35f, 0.5f, true, 0.0f, true, 0.1f, 0.1f},
    }};
    std::span<const RoadStripSpec> strips() const override { return kStrips; }
};

}  // namespace RoadSort
