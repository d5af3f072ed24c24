// Draws the board's cells; cell occupants such as walkways may keep its default cell visual off them.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace RoadSort {

class CellVisualizer : public engine::Behaviour {
    PP_TYPE_NAMED(CellVisualizer, engine::Behaviour, "RoadSort.CellVisualizer")
  public:
    // Draws the cells again after their occupants changed; the drawing visualizers listen.
    void forceRedraw() { redrawRequested.invoke(); }
    engine::Event<> redrawRequested;
};

}  // namespace RoadSort
