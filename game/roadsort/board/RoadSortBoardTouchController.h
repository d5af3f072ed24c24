// Hands the touches on a board to its drawable roads; the board switches its input on and off.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace RoadSort {

class RoadSortBoard;

class RoadSortBoardTouchController : public engine::Behaviour {
    PP_TYPE_NAMED(RoadSortBoardTouchController, engine::Behaviour, "RoadSort.RoadSortBoardTouchController")
  public:
    static void describe(engine::TypeBuilder<RoadSortBoardTouchController>& t) {
        t.field("inputEnabled", &RoadSortBoardTouchController::inputEnabled);
    }

    engine::Handle<RoadSortBoard> board;
    // Touches are taken from construction on, until the board first refreshes its input.
    bool inputEnabled = true;
};

}  // namespace RoadSort
