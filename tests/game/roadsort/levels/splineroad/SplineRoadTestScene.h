// A spline-road level built in code for the tests: a grid of 1-unit cells at the origin, the registry with
// two tunnels (three points each, 1 apart along the tunnel's forward axis) and a car (a body, a box and a
// SplineRoad.Car), and builders of roads over the grid.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/Grid.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/levels/splineroad/CarQueue.h"
#include "game/roadsort/levels/splineroad/SplinePathBuilder.h"
#include "game/roadsort/levels/splineroad/SplineRoadLevel.h"
#include "game/roadsort/levels/splineroad/SplineRoadPrefRefs.h"
#include "game/roadsort/levels/splineroad/Tunnels.h"
#include "tests/game/support/LevelTestSupport.h"

namespace splinetest {

// The same constants name the templates registered below and the references in the registry, so
// the two sides cannot drift apart.
constexpr const char* kEntrancePath = "tests/splineroad/entrance";
constexpr const char* kExitPath = "tests/splineroad/exit";
constexpr const char* kCarPath = "tests/splineroad/car";

// Serves both tunnel types, which need just an exitPoints list that takes transforms.
template <class TunnelType>
void buildTunnel(engine::GameObject& root) {
    auto* tunnel = root.addComponent<TunnelType>();
    for (int i = 1; i <= 3; ++i) {
        engine::GameObject* point = engine::GameObject::create("Point", &root.transform());
        // Local offsets, so the points turn and move with the tunnel. The nearest comes first in
        // the list; the entrance side of a road therefore uses them in reverse.
        point->transform().setLocalPosition({0, 0, float(i)});
        tunnel->exitPoints.emplace_back(&point->transform());
    }
}

class SplineRoadScene : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 50.0f;

    // Runs after the members below are built, so the engine exists and the templates are
    // registered before anything here uses them. As this is the constructor and not SetUp, a
    // derived fixture has no base call to remember.
    SplineRoadScene() {
        root = engine::GameObject::create("Level");
        level = root->addComponent<SplineRoad::SplineRoadLevel>();
        grid = engine::GameObject::create("Grid", &root->transform())->addComponent<Jam::Grid>();
        // Size 1 with no gap puts neighbouring centres one unit apart, so the tests can count road
        // lengths in cells.
        grid->cellSize = 1.0f;
        grid->gapSize = 0.0f;
        refs = engine::GameObject::create("Refs", &root->transform())
                   ->addComponent<SplineRoad::SplineRoadPrefRefs>();
        refs->entrance = engine::AssetRef<engine::GameObject>(std::string(kEntrancePath));
        refs->exit = engine::AssetRef<engine::GameObject>(std::string(kExitPath));
        refs->car = engine::AssetRef<engine::GameObject>(std::string(kCarPath));
        refs->roadInnerMaterial = engine::Material::create("Unlit/Color", "Inner");
        refs->roadOuterMaterial = engine::Material::create("Unlit/Color", "Outer");
        refs->roadUnderMaterial = engine::Material::create("Unlit/Color", "Under");
    }

    engine::Vector3 centre(IntVec2 cell) const { return grid->getWorldCellPosition(cell, true, true); }

    // Wraps a list of cells in the component the builder reads, used for fixed and movable cells
    // alike.
    RoadSort::GridPathWaypoints* cells(const std::string& name, std::vector<IntVec2> list) {
        auto* w =
            engine::GameObject::create(name, &root->transform())->addComponent<RoadSort::GridPathWaypoints>();
        w->grid = grid;
        w->waypoints = std::move(list);
        return w;
    }
    // A road through `fixed`, with `movable` when given, built as at the level's load.
    SplineRoad::SplinePathBuilder* road(Common::ColorType color, std::vector<IntVec2> fixed,
                                        std::vector<IntVec2> movable = {}) {
        auto* builder = engine::GameObject::create("Road", &root->transform())
                            ->addComponent<SplineRoad::SplinePathBuilder>();
        builder->grid = grid;
        builder->color = color;
        builder->waypoints = cells("Waypoints", std::move(fixed));
        // Without movable cells the field stays unset, and the road gets no guide points.
        if (!movable.empty()) builder->movableGuidePoints = cells("Movable", std::move(movable));
        // The same for all roads made here; the expected tunnel points in the builder tests assume
        // these two directions.
        builder->entranceDirection = Common::Direction::Down;
        builder->exitDirection = Common::Direction::Up;
        // Must come last: it builds the points from the fields above at once, and tests read the
        // list without running a frame first.
        builder->forceInitialize();
        return builder;
    }
    // Adding 0.5 rounds to the nearest frame: 2.1 s gives 105. Plain truncation could lose a frame
    // when the division lands just below a whole number.
    void seconds(float s) { engine.runFrames(int(s / kFrame + 0.5f), kFrame); }
    void frames(int n) { engine.runFrames(n, kFrame); }

    // Member order counts: the log is built before the engine and the templates after it, and they
    // are torn down in reverse.
    engine::LogCapture log;
    engine::Engine engine;
    gametest::ScopedTemplate entranceTemplate{kEntrancePath, buildTunnel<SplineRoad::TunnelEntrance>};
    gametest::ScopedTemplate exitTemplate{kExitPath, buildTunnel<SplineRoad::TunnelExit>};
    gametest::ScopedTemplate carTemplate{kCarPath, [](engine::GameObject& car) {
                                             // The scene has no floor, so with gravity a loose car
                                             // would fall away from where a test put it.
                                             car.addComponent<engine::Rigidbody>()->setUseGravity(false);
                                             car.addComponent<engine::BoxCollider>();
                                             car.addComponent<SplineRoad::Car>();
                                         }};
    engine::GameObject* root = nullptr;
    SplineRoad::SplineRoadLevel* level = nullptr;
    Jam::Grid* grid = nullptr;
    SplineRoad::SplineRoadPrefRefs* refs = nullptr;
};

}  // namespace splinetest
