#include "game/roadsort/board/ObstacleCellBehavior.h"

#include "game/roadsort/board/carroad/CarEntrancePoint.h"

namespace Jam {

void ObstacleCellBehavior::handlePlaced(CellPlaceable*, IntVec2) {}

bool ObstacleCellBehavior::canPlace(CellPlaceable* placeable, IntVec2) {
    return dynamic_cast<RoadSort::CarEntrancePoint*>(placeable) == nullptr;
}

}  // namespace Jam

PP_TYPE_IMPL(Jam::ObstacleCellBehavior)
