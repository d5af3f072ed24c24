/*
 * Adds the types of the road-sorting levels to the engine's type registry, then sets up the
 * builders and defaults that work with them. One call runs through stages: the registrations of
 * the engine and the shared game modules, this module's own types, the template factories, the
 * default road view, and last the test levels, test boards and the board template. Types are named
 * one by one, so a new type needs its declaration in reach of the include list as well as a line
 * in the function. The order of the stages matters more than the order inside the long list of
 * adds.
 */
#include "game/roadsort/levels/RegisterRoadSortLevelsTypes.h"

#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/characters/animation/RegisterCharactersAnimationTypes.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/grid/roadmesh/RegisterGridRoadMeshTypes.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/roadsort/board/RegisterRoadSortBoardTypes.h"
#include "game/roadsort/levels/BoardSequencePlaceholders.h"
#include "game/roadsort/levels/BonusCompletionSequence.h"
#include "game/roadsort/levels/BoosterButton.h"
#include "game/roadsort/levels/BoosterWidget.h"
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/roadsort/levels/CarRoadTemplates.h"
#include "game/roadsort/levels/CarRoadTestLevels.h"
#include "game/roadsort/levels/CityIntroSequence.h"
#include "game/roadsort/levels/LevelGenerationIterator.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/PerfectTextEffect.h"
#include "game/roadsort/levels/RoadBoardCompletionSequence.h"
#include "game/roadsort/levels/RoadBoardGenerator.h"
#include "game/roadsort/levels/RoadBoardTemplate.h"
#include "game/roadsort/levels/RoadCityEnvironment.h"
#include "game/roadsort/levels/RoadFeatureManager.h"
#include "game/roadsort/levels/RoadGameStartHandler.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadMenuLevel.h"
#include "game/roadsort/levels/RoadPedestrianPickUpHint.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/RoadSortTestBoards.h"
#include "game/roadsort/levels/RoadSortTestLevels.h"
#include "game/roadsort/levels/SimpleObservable.h"
#include "game/roadsort/levels/VehicleIntroLevelGenerator.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/agents/CarFlashingLights.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/roadsort/levels/agents/LevelGroundShadow.h"
#include "game/roadsort/levels/agents/MeshPedestrianAccessoryGenerator.h"
#include "game/roadsort/levels/agents/PathQueue.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/agents/PedestrianAccessory.h"
#include "game/roadsort/levels/agents/PedestrianAccessoryDefinition.h"
#include "game/roadsort/levels/agents/PedestrianAnimations.h"
#include "game/roadsort/levels/agents/PedestrianBody.h"
#include "game/roadsort/levels/agents/PedestrianBusStop.h"
#include "game/roadsort/levels/agents/PedestrianEmotionMonitor.h"
#include "game/roadsort/levels/agents/PedestrianQueue.h"
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"
#include "game/roadsort/levels/agents/RiderCarBody.h"
#include "game/roadsort/levels/agents/SpecialPedestrian.h"
#include "game/roadsort/levels/globe/Globe.h"
#include "game/roadsort/levels/globe/GlobeManager.h"
#include "game/roadsort/levels/globe/GlobePoint.h"
#include "game/roadsort/levels/globe/GlobePointConnection.h"
#include "game/roadsort/levels/globe/MenuCameraLight.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/roadsort/levels/sequences/FocusSequences.h"
#include "game/roadsort/levels/sequences/VehicleIntroSequence.h"
#include "game/roadsort/levels/splineroad/CarQueue.h"
#include "game/roadsort/levels/splineroad/SplinePath.h"
#include "game/roadsort/levels/splineroad/SplinePathBuilder.h"
#include "game/roadsort/levels/splineroad/SplinePathGuidePoint.h"
#include "game/roadsort/levels/splineroad/SplineRoad.h"
#include "game/roadsort/levels/splineroad/SplineRoadLevel.h"
#include "game/roadsort/levels/splineroad/SplineRoadPrefRefs.h"
#include "game/roadsort/levels/splineroad/SplineRoadTestLevel.h"
#include "game/roadsort/levels/splineroad/Tunnels.h"
#include "game/roadsort/levels/ui/HintActionButton.h"
#include "game/roadsort/levels/ui/ImageShine.h"
#include "game/roadsort/levels/ui/NewFeaturePromoUI.h"
#include "game/roadsort/levels/ui/NumberBadge.h"
#include "game/roadsort/levels/ui/RoadIdleUI.h"
#include "game/roadsort/levels/ui/RoadLevelCompleteUI.h"
#include "game/roadsort/levels/ui/RoadSortLevelUI.h"
#include "game/roadsort/levels/ui/TitleDecorations.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"
#include "game/roadsort/levels/visuals/BoardVisualShells.h"
#include "game/roadsort/levels/visuals/CarPathVisualizers.h"
#include "game/roadsort/levels/visuals/CellVisualizer.h"
#include "game/roadsort/levels/visuals/PathArrowVisual.h"
#include "game/roadsort/levels/visuals/PathArrowVisualAtBusStop.h"
#include "game/roadsort/levels/visuals/PathSingleCellVisual.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/roadsort/levels/visuals/RoadTargetView.h"
#include "game/roadsort/levels/visuals/RoadViews.h"
#include "game/roadsort/levels/visuals/SimpleRoadSortRoadView.h"
#include "game/roadsort/levels/visuals/WallsVisualizer.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/ui/RegisterUITypes.h"
#include "game/util/RegisterUtilTypes.h"
// Vehicle tilt.
#include "game/grid/traffic/RegisterGridTrafficTypes.h"
// Board hints and dressing.
#include "game/roadsort/levels/HintTemplates.h"
#include "game/roadsort/levels/PathVisualizationDebugger.h"
#include "game/roadsort/levels/RoadDrawPathHint.h"

namespace game {

// The function sits in namespace game, while the level types live in RoadSort and SplineRoad
// beside it. That is why the types below carry a namespace and the register calls of the shared
// modules do not.
void registerRoadSortLevelsTypes() {
    // Engine types come first, then those of the modules the levels build on, and only then the
    // levels' own. RoadBoardCompletionSequence, for example, derives from GoalBasedAction and
    // holds handles to RoadSortBoard, and neither of those is added in the list below. Put the
    // call for a further shared module in this block, not among the adds.
    engine::registerSceneTypes();
    registerUtilTypes();
    registerCoreTypes();
    registerServiceTypes();
    registerGuidePointsTypes();
    registerCharactersAnimationTypes();
    registerUITypes();
    registerGridRoadMeshTypes();
    registerRoadSortBoardTypes();
    registerGridTrafficTypes();
    // The class itself is the template argument, so a misspelt or undeclared type stops the build.
    // The registered name is a string inside the class, such as "RoadSort.PerfectTextEffect" in
    // its PP_TYPE_NAMED line; renaming the C++ class leaves that string as it was until it is
    // edited too.
    engine::TypeRegistry::add<RoadSort::BoostersPanel>();
    engine::TypeRegistry::add<RoadSort::BoosterButton>();
    engine::TypeRegistry::add<RoadSort::NumberBadge>();
    engine::TypeRegistry::add<RoadSort::HintActionButton>();
    // Not every type has a header of its own name. AutosolveActionButton, and BrushWidget and
    // HammerWidget further on, are declared in headers that the include list reaches under other
    // names, so look for the class before adding an include for it.
    engine::TypeRegistry::add<RoadSort::AutosolveActionButton>();
    engine::TypeRegistry::add<RoadSort::BoosterWidget>();
    engine::TypeRegistry::add<RoadSort::BrushWidget>();
    engine::TypeRegistry::add<RoadSort::HammerWidget>();
    // RoadBoardGenerator::generateBoard() asks this type's Instance() for the board prefab. With
    // no instance, or with an empty board entry, it builds a plain "Board" object instead.
    engine::TypeRegistry::add<RoadSort::RoadSortPrefRefs>();
    // The level object ties the parts together: RoadBoardGenerator parents its grid and boards to
    // the nearest RoadSortLevel above it, and RoadBoardCompletionSequence switches that level's
    // board or finishes it.
    engine::TypeRegistry::add<RoadSort::RoadSortLevel>();
    // This view is also the default style: the view maker set near the end of this function adds
    // it to roads without a style of their own. Its registration therefore has to stay ahead of
    // that step.
    engine::TypeRegistry::add<RoadSort::SimpleRoadSortRoadView>();
    engine::TypeRegistry::add<RoadSort::NumberlinkLevelGenerator>();
    // The three definition types have no header of their own name in the include list; they are
    // declared together with other level types.
    engine::TypeRegistry::add<RoadSort::RoadLevelDefinition>();
    engine::TypeRegistry::add<RoadSort::RoadCityDefinition>();
    engine::TypeRegistry::add<RoadSort::RoadMapDefinition>();
    engine::TypeRegistry::add<RoadSort::RoadLevelMapGenerator>();
    // RoadLevelGenerator.h is not in the include list by name. It does come in through
    // RoadBoardCompletionSequence.h, so trimming includes there can break this line.
    engine::TypeRegistry::add<RoadSort::RoadLevelGenerator>();
    engine::TypeRegistry::add<RoadSort::LevelGenerationIterator>();
    // Its describe() exposes the board size, grid size and offset. The class defaults are a 5 by 5
    // board on a 5 by 5 grid.
    engine::TypeRegistry::add<RoadSort::RoadBoardGenerator>();
    // Only the delay, the allow flag and the board list are described as fields. currentLevel and
    // nextLevel are plain shared pointers outside describe(), so code has to set them on each new
    // instance; a run without currentLevel logs an error and ends.
    engine::TypeRegistry::add<RoadSort::RoadBoardCompletionSequence>();
    engine::TypeRegistry::add<RoadSort::RoadFeatureManager>();
    engine::TypeRegistry::add<RoadSort::CityIntroSequence>();
    engine::TypeRegistry::add<RoadSort::RoadPedestrianPickUpHint>();
    engine::TypeRegistry::add<RoadSort::PedestrianEmotionMonitor>();
    engine::TypeRegistry::add<RoadSort::PathVisualizer>();
    // The path visualizers from here to TutorialTargetArrowCarPathVisualizer are separate
    // registered types, several to a header. A new variant needs its own add even when its header
    // is already included.
    engine::TypeRegistry::add<RoadSort::BusStopPathVisualizer>();
    engine::TypeRegistry::add<RoadSort::TutorialBusStopPathVisualizer>();
    engine::TypeRegistry::add<RoadSort::BusStopPole>();
    engine::TypeRegistry::add<RoadSort::CarPathVisualizer>();
    engine::TypeRegistry::add<RoadSort::BulletTrainPathVisualizer>();
    engine::TypeRegistry::add<RoadSort::LinePathVisualizer>();
    engine::TypeRegistry::add<RoadSort::SubwayMapPathVisualizer>();
    engine::TypeRegistry::add<RoadSort::TrainPathVisualizer>();
    engine::TypeRegistry::add<RoadSort::WideLinePathVisualizer>();
    engine::TypeRegistry::add<RoadSort::TutorialCarPathVisualizer>();
    engine::TypeRegistry::add<RoadSort::TutorialTargetArrowCarPathVisualizer>();
    engine::TypeRegistry::add<RoadSort::PathArrowVisual>();
    engine::TypeRegistry::add<RoadSort::PathSingleCellVisual>();
    engine::TypeRegistry::add<RoadSort::WallsVisualizer>();
    engine::TypeRegistry::add<RoadSort::VehicleIntroLevelGenerator>();
    engine::TypeRegistry::add<RoadSort::RoadMenuLevel>();
    engine::TypeRegistry::add<RoadSort::RoadGameStartHandler>();
    engine::TypeRegistry::add<RoadSort::MenuCameraLight>();
    engine::TypeRegistry::add<RoadSort::SimpleObservable>();
    engine::TypeRegistry::add<RoadSort::GlobeManager>();
    engine::TypeRegistry::add<RoadSort::RoadMenuUI>();
    engine::TypeRegistry::add<RoadSort::RoadIdleUI>();
    // RoadIdleUpgradeButton, like LevelCompleteTitlePanel and GameTitle just below, is a second
    // type from a header named after something else.
    engine::TypeRegistry::add<RoadSort::RoadIdleUpgradeButton>();
    engine::TypeRegistry::add<RoadSort::RoadSortLevelUI>();
    engine::TypeRegistry::add<RoadSort::LevelCompleteTitlePanel>();
    engine::TypeRegistry::add<RoadSort::GameTitle>();
    engine::TypeRegistry::add<RoadSort::ImageShine>();
    engine::TypeRegistry::add<RoadSort::NewFeaturePromoUI>();
    engine::TypeRegistry::add<RoadSort::Globe>();
    engine::TypeRegistry::add<RoadSort::GlobePoint>();
    engine::TypeRegistry::add<RoadSort::GlobeCheckmarkEffect>();
    engine::TypeRegistry::add<RoadSort::GlobePointConnection>();
    engine::TypeRegistry::add<RoadSort::RoadLevelCompleteUI>();
    // The two label handles are described as fields, while the running hide task is private state
    // that describe() leaves out.
    engine::TypeRegistry::add<RoadSort::PerfectTextEffect>();
    engine::TypeRegistry::add<RoadSort::BonusCompletionSequence>();
    // HammerSmashBoardSequence and MoveBetweenBoardsSequence are separate from the completion
    // sequence added earlier, which moves between boards by itself without using either of them.
    engine::TypeRegistry::add<RoadSort::HammerSmashBoardSequence>();
    engine::TypeRegistry::add<RoadSort::MoveBetweenBoardsSequence>();
    engine::TypeRegistry::add<RoadSort::RoadTargetView>();
    engine::TypeRegistry::add<RoadSort::RoadOriginView>();
    engine::TypeRegistry::add<RoadSort::MockRoadTargetView>();
    // The road views from here to MockRoadSortRoadView are alternatives to SimpleRoadSortRoadView.
    // The default view maker uses none of them, so a road gets one only where other code or data
    // asks for it.
    engine::TypeRegistry::add<RoadSort::InnerRoadVisual>();
    engine::TypeRegistry::add<RoadSort::LineRoadView>();
    engine::TypeRegistry::add<RoadSort::BulletTrainTracksRoadView>();
    engine::TypeRegistry::add<RoadSort::TrainTracksRoadView>();
    engine::TypeRegistry::add<RoadSort::WideLineRoadView>();
    engine::TypeRegistry::add<RoadSort::SubwayMapRoadView>();
    engine::TypeRegistry::add<RoadSort::MockRoadSortRoadView>();
    engine::TypeRegistry::add<RoadSort::CellVisualizer>();
    engine::TypeRegistry::add<RoadSort::BoardCellVisualizer>();
    engine::TypeRegistry::add<RoadSort::BoardVisualizer>();
    engine::TypeRegistry::add<RoadSort::CellVisual>();
    engine::TypeRegistry::add<RoadSort::BusTunnelCellVisualizer>();
    engine::TypeRegistry::add<RoadSort::PathAgentCellVisualizer>();
    engine::TypeRegistry::add<RoadSort::CarBody>();
    engine::TypeRegistry::add<RoadSort::LevelGroundShadow>();
    // RoadBoardCompletionSequence casts the car's visual to this type when the car reaches the
    // next board, to take its picked-up pedestrians away. A car shown by an unrelated type simply
    // skips that step.
    engine::TypeRegistry::add<RoadSort::CarPedestrian>();
    engine::TypeRegistry::add<RoadSort::Pedestrian>();
    engine::TypeRegistry::add<RoadSort::SpecialPedestrian>();
    engine::TypeRegistry::add<RoadSort::RiderCarBody>();
    engine::TypeRegistry::add<RoadSort::PedestrianCarBody>();
    engine::TypeRegistry::add<RoadSort::PedestrianAccessoryDefinition>();
    // The accessory definitions and the accessories themselves are distinct types, and both sides
    // are listed. A new kind that has both needs two adds.
    engine::TypeRegistry::add<RoadSort::BodyItemPedestrianAccessoryDefinition>();
    engine::TypeRegistry::add<RoadSort::MovementPedestrianAccessoryDefinition>();
    engine::TypeRegistry::add<RoadSort::RendererPedestrianAccessoryDefinition>();
    engine::TypeRegistry::add<RoadSort::PedestrianAccessory>();
    engine::TypeRegistry::add<RoadSort::BodyItemPedestrianAccessory>();
    engine::TypeRegistry::add<RoadSort::RendererPedestrianAccessory>();
    engine::TypeRegistry::add<RoadSort::MeshPedestrianAccessoryDefinition>();
    engine::TypeRegistry::add<RoadSort::MeshPedestrianAccessoryGenerator>();
    engine::TypeRegistry::add<RoadSort::PedestrianBody>();
    engine::TypeRegistry::add<RoadSort::PedestrianAnimationSet>();
    engine::TypeRegistry::add<RoadSort::CarFlashingLights>();
    engine::TypeRegistry::add<RoadSort::PathQueue>();
    engine::TypeRegistry::add<RoadSort::PedestrianBusStopQueue>();
    engine::TypeRegistry::add<RoadSort::PedestrianBusStop>();
    engine::TypeRegistry::add<RoadSort::PedestrianBusStopView>();
    engine::TypeRegistry::add<RoadSort::SpawnPipe>();
    engine::TypeRegistry::add<RoadSort::CarVisualizer>();
    engine::TypeRegistry::add<RoadSort::PoliceCarVisualizer>();
    engine::TypeRegistry::add<RoadSort::PedestrianVisualizer>();
    engine::TypeRegistry::add<RoadSort::SpecialPedestrianVisualizer>();
    engine::TypeRegistry::add<RoadSort::TestBoardLayout>();
    // The car-road mechanic's bus-stop queue and test levels.
    engine::TypeRegistry::add<RoadSort::PedestrianQueue>();
    // The record and layout types are added before registerCarRoadTestLevels() runs at the end of
    // the function. Keep them on this side of it.
    engine::TypeRegistry::add<RoadSort::CarRoadLevelRecord>();
    engine::TypeRegistry::add<RoadSort::CarRoadTestLayout>();
    // The spline-road puzzle.
    engine::TypeRegistry::add<SplineRoad::SplineRoadPrefRefs>();
    // From here on the types belong to namespace SplineRoad. Short names such as Road, Car and
    // CarQueue make the qualifier essential, as they are easily confused with the road and car
    // types of RoadSort.
    engine::TypeRegistry::add<SplineRoad::SplineRoadLevel>();
    engine::TypeRegistry::add<SplineRoad::SplinePathBuilder>();
    engine::TypeRegistry::add<SplineRoad::SplinePathPoint>();
    engine::TypeRegistry::add<SplineRoad::SplineEntrance>();
    engine::TypeRegistry::add<SplineRoad::SplineExit>();
    engine::TypeRegistry::add<SplineRoad::TunnelEntrance>();
    engine::TypeRegistry::add<SplineRoad::TunnelExit>();
    engine::TypeRegistry::add<SplineRoad::SplinePath>();
    engine::TypeRegistry::add<SplineRoad::SplineRoadDrawer>();
    engine::TypeRegistry::add<SplineRoad::Road>();
    engine::TypeRegistry::add<SplineRoad::SplinePathGuidePoint>();
    engine::TypeRegistry::add<SplineRoad::SplinePathProvider>();
    engine::TypeRegistry::add<SplineRoad::CarQueue>();
    engine::TypeRegistry::add<SplineRoad::Car>();
    // A function call among the adds: the spline-road test level registers itself through it. It
    // follows the SplineRoad types above, so a new type of that namespace belongs before this
    // line.
    SplineRoad::registerSplineRoadTestLevel();
    engine::TypeRegistry::add<RoadSort::VehicleIntroSequence>();
    engine::TypeRegistry::add<RoadSort::RoadCityEnvironment>();
    // The focus sequences share one header, FocusSequences.h, and each still needs its own line
    // here.
    engine::TypeRegistry::add<RoadSort::AgentFocusSequence>();
    engine::TypeRegistry::add<RoadSort::PedestrianWaveFocusSequence>();
    engine::TypeRegistry::add<RoadSort::CarAngryPedestrianWaveFocusSequence>();
    engine::TypeRegistry::add<RoadSort::SpecialAgentFocusSequence>();
    engine::TypeRegistry::add<RoadSort::PathArrowVisualAtBusStop>();
    // These three calls add no type by name here; each leaves the registration to its own module.
    // They run before the test levels and boards are registered, so keep new factory calls in this
    // group.
    RoadSort::AgentVisualTemplates::registerFactories();
    RoadSort::CarRoadTemplates::registerFactories();
    RoadSort::HintTemplates::registerFactories();
    // Type registration is not over after the factory calls: two more types follow. The whole list
    // ends only where the default view maker is set.
    engine::TypeRegistry::add<RoadSort::RoadDrawPathHint>();
    engine::TypeRegistry::add<RoadSort::PathVisualizationDebugger>();
    // Roads without a style of their own take this one.
    RoadSort::RoadSortRoad::setDefaultViewMaker(
        [](engine::GameObject& object) { return object.addComponent<RoadSort::SimpleRoadSortRoadView>(); });
    // Built on first load, once the default style above is in place.
    RoadSort::registerRoadSortTestLevels();
    // Test boards and car-road test levels follow the test levels, after the types, the factories
    // and the default view. Code that these calls may lead to can then count on all three.
    RoadSort::registerRoadSortTestBoards();
    RoadSort::registerCarRoadTestLevels();
    // Registers a builder for the board template and creates no board object yet. It keeps its own
    // static flag, so a repeated call does nothing.
    RoadSort::registerRoadBoardTemplate();
}

}  // namespace game
