/*
 * Builds a playable spline-road level in code and registers it, with its car and tunnel templates,
 * under resource paths. The level is a tree below one root that holds the registry, the grid, two
 * road builders and a goals object. At load the builders create the roads and their drag handles,
 * and the goals object then gives each handle it finds a target. Its update wins the level once
 * all of them have completed.
 */
#include "game/roadsort/levels/splineroad/SplineRoadTestLevel.h"

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/InputManager.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/grid/Grid.h"
#include "game/guidepoints/VicinityGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/VicinityProgressProvider.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/splineroad/CarQueue.h"
#include "game/roadsort/levels/splineroad/SplinePathBuilder.h"
#include "game/roadsort/levels/splineroad/SplinePathGuidePoint.h"
#include "game/roadsort/levels/splineroad/SplineRoadLevel.h"
#include "game/roadsort/levels/splineroad/SplineRoadPrefRefs.h"
#include "game/roadsort/levels/splineroad/Tunnels.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/util/PrefabUtils.h"

namespace SplineRoad {

namespace {

constexpr int kGridWidth = 7;
constexpr int kGridHeight = 9;
// Where the bot and the player take each handle: two cells to the side of its cell.
const engine::Vector3 kGoalOffset{2.0f, 0.0f, 0.0f};

// The test level's goal: at load (after the roads, which it follows in the level) every spline handle gets
// a goal two cells aside that its progress measures; when all of them have completed, the level is won.
class SplineRoadTestGoals : public LevelLoadedAwareBehavior {
    PP_TYPE_INLINE(SplineRoadTestGoals, LevelLoadedAwareBehavior)
  public:
    std::vector<engine::Handle<SplinePathGuidePoint>> handles;
    // Set before the win is requested, so later frames do not request it again.
    bool finished = false;

    void initialize() override {
        Level* level = getComponentInParent<Level>();
        if (!level) return;
        // The search starts at the level, not at this object, because the handles sit below the
        // road builders, which are its siblings.
        for (SplinePathGuidePoint* handle :
             level->gameObject().getComponentsInChildren<SplinePathGuidePoint>()) {
            engine::GameObject* goal = PrefabUtils::newGameObject(&transform(), "Goal");
            // With cells of size 1 and no gap, an offset of 2 in x is two cells; from column 4
            // that still lies on the 7-wide grid.
            goal->transform().setPosition(handle->transform().position() + kGoalOffset);
            auto* measure = goal->addComponent<VicinityProgressProvider>();
            measure->target = &goal->transform();
            // Progress is measured on the control point, which is what the road's point follows,
            // not on the handle's own object.
            measure->movedObject = handle->controlPoint;
            handle->gameObject()
                .addComponent<VicinityGuidePointProgressProviderBehavior>()
                ->progressProvider = measure;
            handles.emplace_back(handle);
        }
    }

  protected:
    void update() override {
        // With no handles the loop below would fall through and win the level at once, so an empty
        // list only waits.
        if (finished || !didInitialize || handles.empty()) return;
        for (const auto& handle : handles)
            if (!handle || !handle->autocompleted) return;
        finished = true;
        if (Level* level = getComponentInParent<Level>()) level->finishLevelWithSuccessAfterDelay(1.0f);
    }
};

// Makes a new material at each call, so recolouring one does not reach shapes built by another
// call.
std::shared_ptr<engine::Material> material(const char* name, engine::Color color) {
    auto m = engine::Material::create("Standard", name);
    m->setColor(color);
    return m;
}

// Position and scale are relative to the parent. The mesh is the shared one for its type, while
// the material belongs to this object.
engine::GameObject* shape(engine::Transform* parent, const char* name, engine::PrimitiveType type,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color color) {
    engine::GameObject* object = PrefabUtils::newGameObject(parent, name);
    object->transform().setLocalPosition(position);
    object->transform().setLocalScale(scale);
    object->addComponent<engine::MeshFilter>()->setSharedMesh(engine::primitives::shared(type));
    object->addComponent<engine::MeshRenderer>()->setSharedMaterials({material(name, color)});
    return object;
}

// Serves both tunnel kinds: TunnelType needs an exitPoints list that takes transforms. Entrance
// and exit get the same shape and differ only in the component through which the builder reads
// their points.
template <class TunnelType>
void buildTunnel(engine::GameObject& root) {
    auto* tunnel = root.addComponent<TunnelType>();
    // The tunnel's mouth and two points of road leading out of it, along its forward axis.
    shape(&root.transform(), "Mouth", engine::PrimitiveType::Cube, {0, 0.35f, 2.6f}, {1.3f, 0.7f, 0.4f},
          {0.35f, 0.33f, 0.32f, 1});
    // Point 1 lies at z 1 and Point 2 at z 2. The order counts: the builder reverses the points it
    // gets from an entrance and takes an exit's as they come.
    for (int i = 1; i <= 2; ++i) {
        engine::GameObject* point =
            PrefabUtils::newGameObject(&root.transform(), "Point " + std::to_string(i));
        point->transform().setLocalPosition({0, 0, float(i)});
        tunnel->exitPoints.emplace_back(&point->transform());
    }
}

void buildCar(engine::GameObject& root) {
    auto* body = root.addComponent<engine::Rigidbody>();
    // The queue sets the car's place along the road, so gravity must not pull it off.
    body->setUseGravity(false);
    root.addComponent<engine::BoxCollider>()->setSize({0.5f, 0.4f, 0.8f});
    root.addComponent<Car>();
    engine::GameObject* view = PrefabUtils::newGameObject(&root.transform(), "Body");
    view->addComponent<RoadSort::CarBody>();
    shape(&view->transform(), "Shell", engine::PrimitiveType::Cube, {0, 0.4f, 0}, {0.5f, 0.35f, 0.8f},
          {0.9f, 0.9f, 0.9f, 1});
}

RoadSort::GridPathWaypoints* cells(engine::Transform* parent, const char* name, Jam::Grid* grid,
                                   std::vector<IntVec2> list) {
    auto* w = PrefabUtils::newGameObjectWithComponent<RoadSort::GridPathWaypoints>(parent, name);
    w->grid = grid;
    w->waypoints = std::move(list);
    return w;
}

void buildLevel(engine::GameObject& root) {
    // Sits on the root because builders and goals look for their level among their parents.
    root.addComponent<SplineRoadLevel>();
    engine::Transform* parent = &root.transform();
    PrefabUtils::newGameObjectWithComponent<Vimbel::InputManager>(parent, "Input");
    auto* light = PrefabUtils::newGameObjectWithComponent<engine::Light>(parent, "Light");
    light->transform().setLocalRotation({0.4226183f, 0.2f, 0, 0.8845f});
    light->lightType = engine::LightType::Directional;

    auto* refs = PrefabUtils::newGameObjectWithComponent<SplineRoadPrefRefs>(parent, "Refs");
    refs->roadInnerMaterial = material("Road", {0.42f, 0.44f, 0.48f, 1});
    // White, since each road tints its own copy with its colour.
    refs->roadOuterMaterial = material("Road Rim", {1, 1, 1, 1});
    refs->roadUnderMaterial = material("Road Under", {0.3f, 0.3f, 0.32f, 1});
    // registerSplineRoadTestLevel() ties these same path constants to the factories above, so car
    // and tunnels come from there.
    refs->car = engine::AssetRef<engine::GameObject>(std::string(kCarPath));
    refs->entrance = engine::AssetRef<engine::GameObject>(std::string(kTunnelEntrancePath));
    refs->exit = engine::AssetRef<engine::GameObject>(std::string(kTunnelExitPath));

    auto* grid = PrefabUtils::newGameObjectWithComponent<Jam::Grid>(parent, "Grid");
    grid->gridWidth = kGridWidth;
    grid->gridHeight = kGridHeight;
    grid->cellSize = 1.0f;
    grid->gapSize = 0.0f;
    shape(parent, "Ground", engine::PrimitiveType::Plane, {0, -0.05f, 0}, {1.1f, 1, 1.3f},
          {0.55f, 0.78f, 0.45f, 1});

    // The camera frames the grid's corners, seen from above at an angle.
    auto* camera = PrefabUtils::newGameObjectWithComponent<CameraMultiTargetDefinition>(parent, "Camera");
    camera->pitch = 60.0f;
    camera->assignOnStart = true;
    camera->orientCameraImmediatelyWhenAssigned = true;
    camera->paddingLeft = camera->paddingRight = camera->paddingUp = camera->paddingDown = 0.5f;
    // 7 cells of size 1 reach from -3.5 to 3.5 in x and 9 cells from -4.5 to 4.5 in z; if the
    // grid's size changes, these corners must follow.
    for (const engine::Vector3 corner : {engine::Vector3{-3.5f, 0, -4.5f}, engine::Vector3{3.5f, 0, -4.5f},
                                         engine::Vector3{-3.5f, 0, 4.5f}, engine::Vector3{3.5f, 0, 4.5f}}) {
        engine::GameObject* frame = PrefabUtils::newGameObject(&camera->transform(), "Frame");
        frame->transform().setPosition(corner);
        camera->cameraGameObjects.emplace_back(frame);
    }

    // A red road across the grid and a green one along it: they cross in the middle. The green road's
    // stretch after its cell (3, 5) bends out to (4, 5) and (4, 6): the handles the player drags.
    std::vector<IntVec2> across, along;
    // Both roads pass cell (3, 4): as waypoint 3 of the red road, raised 0.0015, and as waypoint 4
    // of the green one, raised 0.002, so their heights there differ by 0.0005.
    for (int x = 0; x < kGridWidth; ++x)
        across.push_back({x, 4});
    for (int z = 0; z < kGridHeight; ++z)
        along.push_back({3, z});
    // A movable list begins with the road cell it hangs on: (3, 5) is the green road's waypoint 5,
    // and only the two cells after it become handles.
    const struct {
        const char* name;
        Common::ColorType color;
        std::vector<IntVec2> fixed, movable;
        Common::Direction entrance, exit;
    } roads[] = {
        {"Red Road", Common::ColorType::Red, across, {}, Common::Direction::Left, Common::Direction::Right},
        {"Green Road",
         Common::ColorType::Green,
         along,
         {{3, 5}, {4, 5}, {4, 6}},
         Common::Direction::Down,
         Common::Direction::Up},
    };
    for (const auto& road : roads) {
        auto* builder = PrefabUtils::newGameObjectWithComponent<SplinePathBuilder>(parent, road.name);
        builder->grid = grid;
        builder->color = road.color;
        builder->waypoints = cells(&builder->transform(), "Waypoints", grid, road.fixed);
        // The red road has no movable cells; its builder treats the unset handle as an empty list.
        if (!road.movable.empty())
            builder->movableGuidePoints = cells(&builder->transform(), "Movable", grid, road.movable);
        builder->entranceDirection = road.entrance;
        builder->exitDirection = road.exit;
    }
    // Must stay behind the roads: if no handles are found at load, update() returns early each
    // frame and never wins the level.
    PrefabUtils::newGameObjectWithComponent<SplineRoadTestGoals>(parent, "Goals");
}

}  // namespace

void registerSplineRoadTestLevel() {
    // Makes repeated calls harmless: only the first one registers the factories.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplateFactory(kSplineRoadTestLevelPath, buildLevel);
    engine::Resources::registerTemplateFactory(kTunnelEntrancePath, buildTunnel<TunnelEntrance>);
    engine::Resources::registerTemplateFactory(kTunnelExitPath, buildTunnel<TunnelExit>);
    engine::Resources::registerTemplateFactory(kCarPath, buildCar);
}

}  // namespace SplineRoad
