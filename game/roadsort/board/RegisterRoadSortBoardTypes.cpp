/*
 * Fills the engine's type registry with the types a road-sorting board is built from. One function
 * first runs the registration functions of the grid, grid paths, UI, guide points, render, path
 * scene, physics and services modules, then adds the board's own types line by line. It takes no
 * input and returns nothing, so its whole effect lies in the registry.
 */
#include "game/roadsort/board/RegisterRoadSortBoardTypes.h"

#include "game/roadsort/board/RoadSortGrid.h"

#include "engine/pathscene/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/type_info.h"
#include "game/grid/RegisterGridTypes.h"
#include "game/grid/paths/RegisterGridPathsTypes.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/roadsort/board/BoardCollectible.h"
#include "game/roadsort/board/BoardCollectibleSpawner.h"
#include "game/roadsort/board/BoardCollectibleVisualizer.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/BoostersManager.h"
#include "game/roadsort/board/CarSwallower.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/ForwardingPathAgentSwallower.h"
#include "game/roadsort/board/GoalBasedAction.h"
#include "game/roadsort/board/GridPathProvider.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/GridSnappable.h"
#include "game/roadsort/board/InterBoardPathConnection.h"
#include "game/roadsort/board/ObservableManager.h"
#include "game/roadsort/board/ObstacleCellBehavior.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentFollower.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/roadsort/board/PathAgentGoalManager.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentPickupController.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathAgentSwallower.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/board/PathBarrier.h"
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"
#include "game/roadsort/board/PedestrianPath.h"
#include "game/roadsort/board/PedestrianSwallower.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortBoardTouchController.h"
#include "game/roadsort/board/RoadSortObstacle.h"
#include "game/roadsort/board/RoadSortPath.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/RoadSortRoadView.h"
#include "game/roadsort/board/RoadTarget.h"
#include "game/roadsort/board/SingleCellBehavior.h"
#include "game/roadsort/board/SpecialPedestrianPickupSwallower.h"
#include "game/roadsort/board/carroad/Car.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/board/carroad/CarExitPoint.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/roadsort/board/carroad/RoadCarSpawner.h"
#include "game/roadsort/board/carroad/RoadStopSign.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/ui/RegisterUITypes.h"

namespace game {

// One call covers the board and the modules listed first. A new board type needs its header among
// the includes and an add line here. The function has no guard of its own, so a second call runs
// the whole list again.
void registerRoadSortBoardTypes() {
    // The shared modules run before the board's own types. PedestrianPath, for one, has a
    // described field that refers to Jam::Grid, which belongs to the grid module.
    registerGridTypes();
    registerGridPathsTypes();
    registerUITypes();
    registerGuidePointsTypes();
    // These three functions live in namespace engine and need the qualifier; the unqualified calls
    // around them are found from namespace game.
    engine::registerRenderTypes();
    engine::registerPathSceneTypes();
    engine::registerPhysicsTypes();
    registerServiceTypes();
    // RoadSortGrid is written without a qualifier. The other board types need RoadSort:: in front,
    // apart from the two Jam cell behaviours further down.
    engine::TypeRegistry::add<RoadSortGrid>();
    engine::TypeRegistry::add<RoadSort::RoadSortBoard>();
    engine::TypeRegistry::add<RoadSort::BoostersManager>();
    // RoadCamera and the controller added next work together: the controller moves the camera
    // object and sets the angles, then asks the RoadCamera instance for the size that fits the
    // board. Without a RoadCamera instance the controller skips the size and still does the rest.
    engine::TypeRegistry::add<RoadSort::RoadCamera>();
    engine::TypeRegistry::add<RoadSort::RoadBoardCameraController>();
    engine::TypeRegistry::add<RoadSort::RoadSortPath>();
    engine::TypeRegistry::add<RoadSort::DrawablePath>();
    engine::TypeRegistry::add<RoadSort::DrawablePathGroup>();
    engine::TypeRegistry::add<RoadSort::InterBoardPathConnection>();
    engine::TypeRegistry::add<RoadSort::RoadTarget>();
    // The name a type carries is not its C++ spelling: this one is "RoadSort.PedestrianPath", with
    // a dot in place of the colons.
    engine::TypeRegistry::add<RoadSort::PedestrianPath>();
    engine::TypeRegistry::add<RoadSort::GridSnappable>();
    engine::TypeRegistry::add<RoadSort::CarEntrancePoint>();
    engine::TypeRegistry::add<Jam::SingleCellBehavior>();
    engine::TypeRegistry::add<Jam::ObstacleCellBehavior>();
    engine::TypeRegistry::add<RoadSort::BoardLevel>();
    engine::TypeRegistry::add<RoadSort::RoadSortBoardTouchController>();
    engine::TypeRegistry::add<RoadSort::PathAgentGoalManager>();
    engine::TypeRegistry::add<RoadSort::RoadSortRoadView>();
    engine::TypeRegistry::add<RoadSort::RoadSortRoad>();
    // The described fields of RoadDrawer refer to RoadSortBoard, RoadSortRoad and
    // RoadSortRoadView, which are all added above.
    engine::TypeRegistry::add<RoadSort::RoadDrawer>();
    engine::TypeRegistry::add<RoadSort::GridPathWaypoints>();
    engine::TypeRegistry::add<RoadSort::GridPathProvider>();
    engine::TypeRegistry::add<RoadSort::RoadSortObstacle>();
    engine::TypeRegistry::add<RoadSort::PedestrianPickUpCellBehavior>();
    // The rest of the car-road mechanic: views, exits, buses, spawners, stop signs.
    engine::TypeRegistry::add<RoadSort::CarEntrancePointView>();
    engine::TypeRegistry::add<RoadSort::CarExitPoint>();
    engine::TypeRegistry::add<RoadSort::CarExitPointView>();
    engine::TypeRegistry::add<RoadSort::Car>();
    // Some types, such as this one and RoadLine, have no include of their own name and come in
    // with another header of the list.
    engine::TypeRegistry::add<RoadSort::CarBoostTrigger>();
    engine::TypeRegistry::add<RoadSort::RoadCarSpawner>();
    engine::TypeRegistry::add<RoadSort::PedestrianPickUpQueue>();
    engine::TypeRegistry::add<RoadSort::RoadStopSign>();
    engine::TypeRegistry::add<RoadSort::RoadStopSignCellBehavior>();
    engine::TypeRegistry::add<RoadSort::PathAgent>();
    engine::TypeRegistry::add<RoadSort::PathAgentSpawner>();
    // An add call names a single type, so the car and pedestrian spawners have their own lines
    // beside PathAgentSpawner.
    engine::TypeRegistry::add<RoadSort::CarSpawner>();
    engine::TypeRegistry::add<RoadSort::PedestrianSpawner>();
    engine::TypeRegistry::add<RoadSort::PathAgentManager>();
    engine::TypeRegistry::add<RoadSort::PathAgentGoal>();
    // The same holds for goals and for the goal actions below: a new kind needs its own line, even
    // when a more general type is already listed.
    engine::TypeRegistry::add<RoadSort::AndGoal>();
    engine::TypeRegistry::add<RoadSort::ConnectGroupGoal>();
    engine::TypeRegistry::add<RoadSort::PickingUpPedestriansGoal>();
    engine::TypeRegistry::add<RoadSort::GoalBasedAction>();
    engine::TypeRegistry::add<RoadSort::CallbackGoalAction>();
    engine::TypeRegistry::add<RoadSort::CompletedCallbackGoalAction>();
    engine::TypeRegistry::add<RoadSort::CompleteLevelGoalAction>();
    engine::TypeRegistry::add<RoadSort::MovePedestriansGoalAction>();
    // This is the base class of PedestrianCarPickupSwallower and PedestrianSwallower, and it is
    // added before both.
    engine::TypeRegistry::add<RoadSort::PathAgentSwallower>();
    engine::TypeRegistry::add<RoadSort::SimplePathAgentSwallower>();
    engine::TypeRegistry::add<RoadSort::ObservableManager>();
    engine::TypeRegistry::add<RoadSort::PathBarrier>();
    engine::TypeRegistry::add<RoadSort::PathBarrierView>();
    engine::TypeRegistry::add<RoadSort::RoadSortObstacle>();
    engine::TypeRegistry::add<RoadSort::RoadLine>();
    engine::TypeRegistry::add<RoadSort::CarSwallower>();
    engine::TypeRegistry::add<RoadSort::SpecialCarSwallower>();
    engine::TypeRegistry::add<RoadSort::PedestrianCarPickupSwallower>();
    engine::TypeRegistry::add<RoadSort::SpecialPedestrianPickupSwallower>();
    engine::TypeRegistry::add<RoadSort::ForwardingPathAgentSwallower>();
    // PedestrianSwallower has a described field that refers to PathAgentVisualizer, which is added
    // a few lines later. The list therefore does not place each type after the ones it refers to,
    // and its order should not be read that way.
    engine::TypeRegistry::add<RoadSort::PedestrianSwallower>();
    engine::TypeRegistry::add<RoadSort::PathAgentFollower>();
    engine::TypeRegistry::add<RoadSort::PathAgentPickupController>();
    engine::TypeRegistry::add<RoadSort::PathAgentVisual>();
    engine::TypeRegistry::add<RoadSort::PathAgentVisualizer>();
    engine::TypeRegistry::add<RoadSort::BoardCollectible>();
    engine::TypeRegistry::add<RoadSort::BoardCollectibleSpawner>();
    engine::TypeRegistry::add<RoadSort::BoardCollectibleVisual>();
    // Coins have a visual and a visualizer of their own, listed beside the general collectible
    // pair.
    engine::TypeRegistry::add<RoadSort::BoardCoinVisual>();
    engine::TypeRegistry::add<RoadSort::BoardCollectibleVisualizer>();
    engine::TypeRegistry::add<RoadSort::BoardCoinVisualizer>();
}

}  // namespace game
