// The road-sorting family's registry, one in the game scene, reached through Instance() once it has
// woken. Its colors (one per Common::ColorType value, position 0 for Unknown) are the ones ColorTypeHelper
// answers.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/ColorTypeRegistry.h"
#include "game/core/FamilyMenuLevel.h"
#include "game/core/LevelDefinition.h"
#include "game/roadsort/levels/CarRoadTemplates.h"
#include "game/roadsort/levels/HintTemplates.h"
#include "game/roadsort/levels/RoadBoardTemplate.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/services/SoundModel.h"

namespace RoadSort {

class RoadSortPrefRefs : public ColorTypeRegistry {
    PP_TYPE_NAMED(RoadSortPrefRefs, ColorTypeRegistry, "RoadSort.RoadSortPrefRefs")
  public:
    static RoadSortPrefRefs* Instance() { return instance_.get(); }

    // The template of the view at a road target's exit cell.
    engine::AssetRef<engine::GameObject> roadTargetView;
    // The car visual (a CarPedestrian), the pedestrian visual (a Pedestrian) and the board coin visual (a
    // BoardCoinVisual); plain built-in ones unless content names others.
    engine::AssetRef<engine::GameObject> carPedestrian{AgentVisualTemplates::kCarPedestrian};
    engine::AssetRef<engine::GameObject> pedestrian{AgentVisualTemplates::kPedestrian};
    engine::AssetRef<engine::GameObject> coinVisual{AgentVisualTemplates::kCoinVisual};
    // The city's special pedestrian (a SpecialPedestrian); the built-in one unless content names another.
    engine::AssetRef<engine::GameObject> specialPedestrian{AgentVisualTemplates::kSpecialPedestrian};
    // The vehicle bodies, one per body type (CarBody::getPrefab), and the pedestrian bodies
    // (PedestrianBody::getPrefab); the built-in ones unless content names others.
    std::vector<engine::AssetRef<engine::GameObject>> carBodies =
        refsTo(AgentVisualTemplates::carBodyPaths());
    std::vector<engine::AssetRef<engine::GameObject>> pedestrianBodies =
        refsTo(AgentVisualTemplates::pedestrianBodyPaths());
    engine::AssetRef<SoundModel> policeSirenSound;
    // A bus stop's sign and pole (a PedestrianBusStopView) and the pipe counting the pedestrians still to
    // come to a short queue (a SpawnPipe).
    engine::AssetRef<engine::GameObject> busStopView{AgentVisualTemplates::kBusStopView};
    engine::AssetRef<engine::GameObject> spawnPipe{AgentVisualTemplates::kSpawnPipe};
    // The widgets the fill (brush) and erase (hammer) boosters play over the board.
    engine::AssetRef<engine::GameObject> brushWidget;
    engine::AssetRef<engine::GameObject> hammerWidget;
    // A solved board's celebration: the effect over the board and the typed headline (PerfectTextEffect).
    engine::AssetRef<engine::GameObject> boardCompletionEffect;
    engine::AssetRef<engine::GameObject> perfectTextEffect;
    // The transition that closes a vehicle-introduction level around its car (UICircleTransition).
    engine::AssetRef<engine::GameObject> circleTransition;
    // The globe level's screen (RoadMenuUI) and the screen of a board generated road by road (RoadIdleUI).
    engine::AssetRef<engine::GameObject> menuUi;
    engine::AssetRef<engine::GameObject> idleUi;
    // The feature promotion screen between levels (NewFeaturePromoUI).
    engine::AssetRef<engine::GameObject> newFeaturePromoUi;
    // Played under a globe marker: a newly reached city's confetti, a passed city's checkmark.
    engine::AssetRef<engine::GameObject> globeConfettiEffect;
    engine::AssetRef<engine::GameObject> globeCityCheckmarkEffect;
    // The globe menu's city marker (a GlobePoint), the arc between two markers (a GlobePointConnection)
    // and the cover the menu's Play loads the level behind.
    engine::AssetRef<engine::GameObject> globePoint;
    engine::AssetRef<engine::GameObject> globePointConnection;
    engine::AssetRef<engine::GameObject> cloudTransition;
    // The board a generated level lays on its grid (a RoadSortBoard; the plain built-in one unless content
    // names another), and the bus stops' barrier line.
    engine::AssetRef<engine::GameObject> board{kBoardTemplatePath};
    engine::AssetRef<engine::GameObject> barrier{HintTemplates::kBarrierLine};
    // The car-road mechanic: its bus (a RoadSort.Car with a box collider and a rigid body), the entrance
    // and exit views and a crash's explosion.
    // Plain built-in ones unless content names others.
    engine::AssetRef<engine::GameObject> car{CarRoadTemplates::kBus};
    engine::AssetRef<engine::GameObject> entrancePointView{CarRoadTemplates::kEntranceView};
    engine::AssetRef<engine::GameObject> exitPointView{CarRoadTemplates::kExitView};
    engine::AssetRef<engine::GameObject> carExplisionEffect{CarRoadTemplates::kExplosion};
    // The draw-path hint's trail (a TrailRenderer) and hand (an ImageFollowingWorldTarget on the HUD), the
    // arrow the pick-up hint shows at a bus stop (none: no arrow), and the road obstacles' band material
    // (none: a plain grey one).
    engine::AssetRef<engine::GameObject> boardHintTrailRenderer{HintTemplates::kTrail};
    engine::AssetRef<engine::GameObject> handImage{HintTemplates::kHand};
    engine::AssetRef<engine::GameObject> pathArrowVisualAtBusStop;
    std::shared_ptr<engine::Material> obstacleMaterial;
    // The road styles' materials: the inner strips (asphalt, the grey board-piece roads, rails), the
    // outer strip each road tints in its colour, and the undersides and sides. Built-in ones stand in
    // for those content leaves out.
    std::shared_ptr<engine::Material> roadInnerMaterial;
    std::shared_ptr<engine::Material> greyRoadInnerMaterial;
    std::shared_ptr<engine::Material> trainInnerMaterial;
    std::shared_ptr<engine::Material> roadOuterMaterial;
    std::shared_ptr<engine::Material> roadUnderMaterial;
    // Floor tiles of boards and of pedestrian areas (CellVisual templates; the subway map's under that
    // look), and the walls round a pedestrian area (a WallsVisualizer).
    engine::AssetRef<engine::GameObject> cellVisual;
    engine::AssetRef<engine::GameObject> subwayCellVisual;
    engine::AssetRef<engine::GameObject> pedestrianCellVisual;
    engine::AssetRef<engine::GameObject> subwayPedestrianCellVisual;
    engine::AssetRef<engine::GameObject> wallsVisualizer;
    // The single-cell markers (PathSingleCellVisual): of board pieces, of car roads (a tunnel mouth) and
    // of car roads under the subway-map look; the lock shown over a firmly locked road that is touched.
    engine::AssetRef<engine::GameObject> pathSingleCellVisual;
    engine::AssetRef<engine::GameObject> roadPathSingleCellVisual;
    engine::AssetRef<engine::GameObject> subwayPathSingleCellVisual;
    engine::AssetRef<engine::GameObject> lockQuad;
    // The guide arrow of car roads (a PathArrowVisual).
    engine::AssetRef<engine::GameObject> pathArrowVisual;
    // The pole at a bus stop's last cell (a BusStopPole), and the subway map's.
    engine::AssetRef<engine::GameObject> busStopPole;
    engine::AssetRef<engine::GameObject> subwayBusStopPole;

    // The globe level between cities.
    engine::Handle<LevelDefinition> menuLevelDefinition;
    std::vector<engine::AssetRef<RoadLevelDefinition>> tutorialLevelDefinitions;
    // Indexed by car body type.
    std::vector<engine::AssetRef<RoadLevelDefinition>> unlockCarBodyTypeLevelDefinitions;
    std::vector<engine::AssetRef<RoadMapDefinition>> cityDefinitions;

    static void describe(engine::TypeBuilder<RoadSortPrefRefs>& t) {
        t.field("menuLevelDefinition", &RoadSortPrefRefs::menuLevelDefinition)
            .field("tutorialLevelDefinitions", &RoadSortPrefRefs::tutorialLevelDefinitions)
            .field("unlockCarBodyTypeLevelDefinitions", &RoadSortPrefRefs::unlockCarBodyTypeLevelDefinitions)
            .field("cityDefinitions", &RoadSortPrefRefs::cityDefinitions)
            .field("roadTargetView", &RoadSortPrefRefs::roadTargetView)
            .field("carPedestrian", &RoadSortPrefRefs::carPedestrian)
            .field("pedestrian", &RoadSortPrefRefs::pedestrian)
            .field("specialPedestrian", &RoadSortPrefRefs::specialPedestrian)
            .field("coinVisual", &RoadSortPrefRefs::coinVisual)
            .field("carBodies", &RoadSortPrefRefs::carBodies)
            .field("pedestrianBodies", &RoadSortPrefRefs::pedestrianBodies)
            .field("policeSirenSound", &RoadSortPrefRefs::policeSirenSound)
            .field("busStopView", &RoadSortPrefRefs::busStopView)
            .field("spawnPipe", &RoadSortPrefRefs::spawnPipe)
            .field("brushWidget", &RoadSortPrefRefs::brushWidget)
            .field("hammerWidget", &RoadSortPrefRefs::hammerWidget)
            .field("boardCompletionEffect", &RoadSortPrefRefs::boardCompletionEffect)
            .field("perfectTextEffect", &RoadSortPrefRefs::perfectTextEffect)
            .field("circleTransition", &RoadSortPrefRefs::circleTransition)
            .field("globePoint", &RoadSortPrefRefs::globePoint)
            .field("globePointConnection", &RoadSortPrefRefs::globePointConnection)
            .field("cloudTransition", &RoadSortPrefRefs::cloudTransition)
            .field("menuUi", &RoadSortPrefRefs::menuUi)
            .field("idleUi", &RoadSortPrefRefs::idleUi)
            .field("globeConfettiEffect", &RoadSortPrefRefs::globeConfettiEffect)
            .field("globeCityCheckmarkEffect", &RoadSortPrefRefs::globeCityCheckmarkEffect)
            .field("board", &RoadSortPrefRefs::board)
            .field("barrier", &RoadSortPrefRefs::barrier)
            .field("car", &RoadSortPrefRefs::car)
            .field("entrancePointView", &RoadSortPrefRefs::entrancePointView)
            .field("exitPointView", &RoadSortPrefRefs::exitPointView)
            .field("carExplisionEffect", &RoadSortPrefRefs::carExplisionEffect)
            .field("boardHintTrailRenderer", &RoadSortPrefRefs::boardHintTrailRenderer)
            .field("handImage", &RoadSortPrefRefs::handImage)
            .field("pathArrowVisualAtBusStop", &RoadSortPrefRefs::pathArrowVisualAtBusStop)
            .field("obstacleMaterial", &RoadSortPrefRefs::obstacleMaterial)
            .field("newFeaturePromoUi", &RoadSortPrefRefs::newFeaturePromoUi)
            .field("roadInnerMaterial", &RoadSortPrefRefs::roadInnerMaterial)
            .field("greyRoadInnerMaterial", &RoadSortPrefRefs::greyRoadInnerMaterial)
            .field("trainInnerMaterial", &RoadSortPrefRefs::trainInnerMaterial)
            .field("roadOuterMaterial", &RoadSortPrefRefs::roadOuterMaterial)
            .field("roadUnderMaterial", &RoadSortPrefRefs::roadUnderMaterial)
            .field("cellVisual", &RoadSortPrefRefs::cellVisual)
            .field("subwayCellVisual", &RoadSortPrefRefs::subwayCellVisual)
            .field("pedestrianCellVisual", &RoadSortPrefRefs::pedestrianCellVisual)
            .field("subwayPedestrianCellVisual", &RoadSortPrefRefs::subwayPedestrianCellVisual)
            .field("wallsVisualizer", &RoadSortPrefRefs::wallsVisualizer)
            .field("pathSingleCellVisual", &RoadSortPrefRefs::pathSingleCellVisual)
            .field("roadPathSingleCellVisual", &RoadSortPrefRefs::roadPathSingleCellVisual)
            .field("subwayPathSingleCellVisual", &RoadSortPrefRefs::subwayPathSingleCellVisual)
            .field("lockQuad", &RoadSortPrefRefs::lockQuad)
            .field("pathArrowVisual", &RoadSortPrefRefs::pathArrowVisual)
            .field("busStopPole", &RoadSortPrefRefs::busStopPole)
            .field("subwayBusStopPole", &RoadSortPrefRefs::subwayBusStopPole);
    }
    // One error per empty definition list, naming it; at start-up.
    void reportEmptyLists() const;

  protected:
    void awake() override {
        ColorTypeRegistry::awake();
        instance_ = this;
        FamilyMenuLevel::registerDefinition(menuLevelDefinition);
        reportEmptyLists();
    }

  private:
    static std::vector<engine::AssetRef<engine::GameObject>> refsTo(const std::vector<std::string>& paths) {
        return {paths.begin(), paths.end()};
    }
    static inline engine::Handle<RoadSortPrefRefs> instance_;
};

}  // namespace RoadSort
