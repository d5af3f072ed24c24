#include "game/roadsort/board/RegisterRoadSortBoardTypes.h"

#include "engine/scene/type_info.h"
#include "game/grid/RegisterGridTypes.h"
#include "game/grid/paths/RegisterGridPathsTypes.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/ObstacleCellBehavior.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortPath.h"
#include "game/roadsort/board/SingleCellBehavior.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"

namespace game {

void registerRoadSortBoardTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    registerGridTypes();
    registerGridPathsTypes();
    engine::TypeRegistry::add<RoadSort::RoadSortBoard>();
    engine::TypeRegistry::add<RoadSort::RoadSortPath>();
    engine::TypeRegistry::add<RoadSort::DrawablePath>();
    engine::TypeRegistry::add<RoadSort::CarEntrancePoint>();
    engine::TypeRegistry::add<Jam::SingleCellBehavior>();
    engine::TypeRegistry::add<Jam::ObstacleCellBehavior>();
}

}  // namespace game
