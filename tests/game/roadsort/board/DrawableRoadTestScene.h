// A headless level for drawing roads by touch: a 10 x 10 road-sorting grid (cell size 1, gap 0.1) with one
// board over it, the level's touch hub, the feature flags and a main camera looking straight down, so
// that touches are injected as screen pixels and reach the board through its touch plane.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/FeatureFlags.h"
#include "game/core/InputManager.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"

class DrawableRoadTestScene {
  public:
    // The four parts of a road, in road order.
    struct Road {
        RoadSort::DrawablePathGroup* group = nullptr;
        std::vector<RoadSort::DrawablePath*> parts;
        RoadSort::DrawablePath* start() const { return parts[0]; }
        RoadSort::DrawablePath* midStart() const { return parts[1]; }
        RoadSort::DrawablePath* midEnd() const { return parts[2]; }
        RoadSort::DrawablePath* end() const { return parts[3]; }
    };

    DrawableRoadTestScene() {
        engine::Screen::reset();
        engine::Screen::setSize(1000, 1000);
        engine::Input::reset();

        engine::GameObject* flagsObject = engine::GameObject::createInactive("Flags");
        flags = flagsObject->addComponent<FeatureFlags>();
        flags->defaults = {};
        flagsObject->setActive(true);

        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8.0f;
        cameraObject->transform().setPosition({0, 20, 0});
        cameraObject->transform().setRotation(engine::Quaternion::euler(90, 0, 0));

        engine::GameObject* levelObject = engine::GameObject::createInactive("Level");
        level = levelObject->addComponent<RoadSort::BoardLevel>();
        hub = engine::GameObject::create("Input", &levelObject->transform())
                  ->addComponent<Vimbel::InputManager>();
        grid = engine::GameObject::create("Grid", &levelObject->transform())->addComponent<RoadSortGrid>();
        board = engine::GameObject::create("Board", &levelObject->transform())
                    ->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        levelObject->setActive(true);
        // The level's own life cycle initialises the grid and the board (at Loaded).
        frames(3);
        EXPECT_TRUE(grid->cellRegistration && board->touchController) << "the level has loaded";
        board->setActive(true);
        // The touch controller makes its plane when it starts, and the plane subscribes when it starts.
        frames(2);
        EXPECT_TRUE(board->touchController->touchPlane);
    }
    ~DrawableRoadTestScene() {
        engine::Input::reset();
        engine::Screen::reset();
    }

    void frames(int n) { engine.runFrames(n, 1.0f / 60.0f); }
    engine::Vector3 centre(IntVec2 cell) const { return grid->getWorldCellPosition(cell, true, true); }
    engine::Vector2 pixel(engine::Vector3 world) const {
        const engine::Vector3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Vector2 pixel(IntVec2 cell) const { return pixel(centre(cell)); }

    // One event a frame, each handled before the call returns.
    void touchDown(IntVec2 cell) { touchDownAt(centre(cell)); }
    void touchDownAt(engine::Vector3 world) {
        engine::InputInjector::beginTouch(0, pixel(world));
        frames(1);
        last_ = world;
    }
    void moveTo(IntVec2 cell) { moveToPoint(centre(cell)); }
    void moveToPoint(engine::Vector3 world) {
        engine::InputInjector::moveTouch(0, pixel(world));
        frames(1);
        last_ = world;
    }
    void lift() {
        engine::InputInjector::endTouch(0, pixel(last_));
        frames(1);
    }
    void drag(std::vector<IntVec2> cells) {
        touchDown(cells.front());
        for (size_t i = 1; i < cells.size(); ++i)
            moveTo(cells[i]);
        lift();
    }

    RoadSort::DrawablePath* makePart(const std::string& name, std::vector<IntVec2> waypoints,
                                     bool touchable) {
        engine::GameObject* object = engine::GameObject::create(name, &level->transform());
        auto* waypointList = object->addComponent<RoadSort::GridPathWaypoints>();
        waypointList->grid = grid;
        waypointList->waypoints = std::move(waypoints);
        auto* part = object->addComponent<RoadSort::DrawablePath>();
        part->gridPathWaypoints = waypointList;
        part->board = board;
        part->registerTouch = touchable;
        part->initialize();
        return part;
    }
    // A road from `from` to `to` built as the level generator builds it; wired one frame later.
    Road makeRoad(IntVec2 from, IntVec2 to, std::vector<IntVec2> solution = {}) {
        Road road;
        road.group = engine::GameObject::create("Road", &level->transform())
                         ->addComponent<RoadSort::DrawablePathGroup>();
        road.group->board = board;
        road.group->solutionPath = std::move(solution);
        road.parts = {makePart("DrawablePath-Start", {from}, false),
                      makePart("DrawablePath-MidStart", {from}, true),
                      makePart("DrawablePath-MidEnd", {to}, true), makePart("DrawablePath-End", {to}, false)};
        for (auto* part : road.parts)
            road.group->drawablePaths.emplace_back(part);
        road.group->forceInitialize();
        return road;
    }

    engine::Engine engine;
    FeatureFlags* flags = nullptr;
    engine::Camera* camera = nullptr;
    RoadSort::BoardLevel* level = nullptr;
    Vimbel::InputManager* hub = nullptr;
    RoadSortGrid* grid = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;

  private:
    engine::Vector3 last_;
};
