#include "game/roadsort/levels/RegisterRoadSortLevelsTypes.h"

#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/grid/roadmesh/RegisterGridRoadMeshTypes.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/roadsort/board/RegisterRoadSortBoardTypes.h"
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RoadGameStartHandler.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadMenuLevel.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/RoadSortTestLevels.h"
#include "game/roadsort/levels/VehicleIntroLevelGenerator.h"
#include "game/roadsort/levels/visuals/SimpleRoadSortRoadView.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/ui/RegisterUITypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerRoadSortLevelsTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    engine::registerSceneTypes();
    registerUtilTypes();
    registerCoreTypes();
    registerServiceTypes();
    registerGuidePointsTypes();
    registerUITypes();
    registerGridRoadMeshTypes();
    registerRoadSortBoardTypes();
    engine::TypeRegistry::add<RoadSort::BoostersPanel>();
    engine::TypeRegistry::add<RoadSort::RoadSortPrefRefs>();
    engine::TypeRegistry::add<RoadSort::RoadSortLevel>();
    engine::TypeRegistry::add<RoadSort::SimpleRoadSortRoadView>();
    engine::TypeRegistry::add<RoadSort::NumberlinkLevelGenerator>();
    engine::TypeRegistry::add<RoadSort::RoadLevelDefinition>();
    engine::TypeRegistry::add<RoadSort::RoadCityDefinition>();
    engine::TypeRegistry::add<RoadSort::RoadMapDefinition>();
    engine::TypeRegistry::add<RoadSort::RoadLevelMapGenerator>();
    engine::TypeRegistry::add<RoadSort::VehicleIntroLevelGenerator>();
    engine::TypeRegistry::add<RoadSort::RoadMenuLevel>();
    engine::TypeRegistry::add<RoadSort::RoadGameStartHandler>();
    // Roads without a style of their own take this one.
    RoadSort::RoadSortRoad::setDefaultViewMaker(
        [](engine::GameObject& object) { return object.addComponent<RoadSort::SimpleRoadSortRoadView>(); });
    // Built on first load, once the default style above is in place.
    RoadSort::registerRoadSortTestLevels();
}

}  // namespace game
