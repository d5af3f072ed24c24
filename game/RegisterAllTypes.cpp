/*
 * Runs the registration functions of the game's modules one after another, and then adds the grid
 * puzzle test levels, whose scenes are built from types of several of those modules. The modules
 * are named explicitly, so a new one needs both its include and its call here before its types can
 * be found by name.
 */
#include "game/RegisterAllTypes.h"

#include "game/GridPuzzleTestLevels.h"
#include "game/balancescale/RegisterBalanceScaleTypes.h"
#include "game/characters/RegisterCharactersTypes.h"
#include "game/characters/animation/RegisterCharactersAnimationTypes.h"
#include "game/characters/behaviours/RegisterCharactersBehavioursTypes.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/grid/RegisterGridTypes.h"
#include "game/grid/paths/RegisterGridPathsTypes.h"
#include "game/grid/props/RegisterGridPropsTypes.h"
#include "game/grid/roadmesh/RegisterGridRoadMeshTypes.h"
#include "game/grid/traffic/RegisterGridTrafficTypes.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/guidepoints/ik/RegisterGuidePointsIKTypes.h"
#include "game/hexa/RegisterHexaTypes.h"
#include "game/kit/RegisterKitTypes.h"
#include "game/ravad/RegisterRavadTypes.h"
#include "game/roadsort/board/RegisterRoadSortBoardTypes.h"
#include "game/roadsort/levels/RegisterRoadSortLevelsTypes.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/services/ads/RegisterAdsTypes.h"
#include "game/services/camera/RegisterCameraTypes.h"
#include "game/ui/RegisterUITypes.h"
#include "game/ui/rewards/RegisterRewardsTypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

// Keeps no flag of its own: a repeated call goes through the whole list again, and it is the
// called functions that have to make that harmless, as registerGridPuzzleTestLevels does with its
// static flag. The test levels stay last, after the modules whose components they use.
void registerAllTypes() {
    registerBalanceScaleTypes();
    registerCharactersTypes();
    registerCharactersAnimationTypes();
    registerCharactersBehavioursTypes();
    registerCoreTypes();
    registerGridTypes();
    registerGridPathsTypes();
    registerGridPropsTypes();
    registerGridRoadMeshTypes();
    registerGridTrafficTypes();
    registerGuidePointsTypes();
    registerGuidePointsIKTypes();
    registerHexaTypes();
    registerKitTypes();
    registerRavadTypes();
    registerRoadSortBoardTypes();
    registerRoadSortLevelsTypes();
    registerServiceTypes();
    registerAdsTypes();
    registerCameraTypes();
    registerUITypes();
    registerRewardsTypes();
    registerUtilTypes();
    // The small grid puzzles' test levels need the guide points' touch plane and the camera rig.
    registerGridPuzzleTestLevels();
}

}  // namespace game
