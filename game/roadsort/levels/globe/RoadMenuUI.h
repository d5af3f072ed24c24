// The globe menu's screen, made by the globe level in place of the common level HUD.
#pragma once

#include "game/ui/UIManager.h"

namespace RoadSort {

class RoadMenuUI : public UIManager {
    PP_TYPE_NAMED(RoadMenuUI, UIManager, "RoadSort.RoadMenuUI")
};

}  // namespace RoadSort
