// At game start, opens the globe menu unless the stored level is still a tutorial, which then loads as
// usual.
#pragma once

#include "game/core/GameStartHandler.h"

namespace RoadSort {

class RoadGameStartHandler : public GameStartHandler {
    PP_TYPE_NAMED(RoadGameStartHandler, GameStartHandler, "RoadSort.RoadGameStartHandler")
  public:
    void startGame() override;
};

}  // namespace RoadSort
