// The idle-mode screen the level shows while its current board is generated road by road.
#pragma once

#include "game/ui/UIManager.h"

namespace RoadSort {

class RoadIdleUI : public UIManager {
    PP_TYPE_NAMED(RoadIdleUI, UIManager, "RoadSort.RoadIdleUI")
};

}  // namespace RoadSort
