#include "game/roadsort/board/RegisterRoadSortBoardTypes.h"

#include "engine/pathscene/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/type_info.h"
#include "game/grid/RegisterGridTypes.h"
#include "game/grid/paths/RegisterGridPathsTypes.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/GridPathProvider.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/ObstacleCellBehavior.h"
#include "game/roadsort/board/PathAgentGoalManager.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortBoardTouchController.h"
#include "game/roadsort/board/RoadSortPath.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/RoadSortRoadView.h"
#include "game/roadsort/board/SingleCellBehavior.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/ui/RegisterUITypes.h"

namespace game {

void registerRoadSortBoardTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    registerGridTypes();
    registerGridPathsTypes();
    registerUITypes();
    engine::registerRenderTypes();
    engine::registerPathSceneTypes();
    engine::TypeRegistry::add<RoadSort::RoadSortBoard>();
    engine::TypeRegistry::add<RoadSort::RoadSortPath>();
    engine::TypeRegistry::add<RoadSort::DrawablePath>();
    engine::TypeRegistry::add<RoadSort::CarEntrancePoint>();
    engine::TypeRegistry::add<Jam::SingleCellBehavior>();
    engine::TypeRegistry::add<Jam::ObstacleCellBehavior>();
    engine::TypeRegistry::add<RoadSort::BoardLevel>();
    engine::TypeRegistry::add<RoadSort::RoadSortBoardTouchController>();
    engine::TypeRegistry::add<RoadSort::PathAgentGoalManager>();
    engine::TypeRegistry::add<RoadSort::RoadSortRoadView>();
    engine::TypeRegistry::add<RoadSort::RoadSortRoad>();
    engine::TypeRegistry::add<RoadSort::RoadDrawer>();
    engine::TypeRegistry::add<RoadSort::GridPathWaypoints>();
    engine::TypeRegistry::add<RoadSort::GridPathProvider>();
    engine::TypeRegistry::add<RoadSort::PedestrianPickUpCellBehavior>();
}

}  // namespace game
