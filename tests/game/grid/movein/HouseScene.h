// A house-plan level built in a test: the level with its touch hub, a touch controller on a fake plane, a
// template registry (a 1-block view template), rooms given by their low corner and size in world units of
// cell 1, the house and the shape controller. build() lays the house out and runs the level to Started.
#pragma once

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/InputManager.h"
#include "game/grid/Grid.h"
#include "game/grid/GridPosition.h"
#include "game/grid/GridToggle.h"
#include "game/grid/movein/MoveInHouse.h"
#include "game/grid/movein/MoveInLevel.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/grid/movein/MoveInShapeController.h"
#include "game/util/TransformUtils.h"
#include "tests/game/grid/PuzzleTestSupport.h"

namespace moveintest {

class HouseScene {
  public:
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* templates = engine::GameObject::create("Templates");
    MoveIn::MoveInPrefRefs* refs = templates->addComponent<MoveIn::MoveInPrefRefs>();
    engine::GameObject* root = engine::GameObject::create("House Level");
    Vimbel::InputManager* hub =
        engine::GameObject::create("Input", &root->transform())->addComponent<Vimbel::InputManager>();
    puzzletest::FakeTouchPlane* plane = nullptr;
    MoveIn::MoveInLevel* level = nullptr;
    MoveIn::MoveInHouse* house = nullptr;
    MoveIn::MoveInShapeController* controller = nullptr;

    HouseScene() {
        templates->transform().setPosition({0, -50, 0});
        auto* block =
            engine::GameObject::create("Block", &templates->transform())->addComponent<MoveIn::MoveInBlock>();
        auto* view = engine::GameObject::create("Shape View", &templates->transform())
                         ->addComponent<MoveIn::MoveInShapeView>();
        view->blockkPrefab = block;
        refs->shapeView = view;
        refs->shadowShapeView = view;
        engine::GameObject* touch = engine::GameObject::create("Touch", &root->transform());
        plane = touch->addComponent<puzzletest::FakeTouchPlane>();
        touch->addComponent<MoveIn::MoveInTouchController>()->touchPlane = plane;
        house = engine::GameObject::create("House", &root->transform())->addComponent<MoveIn::MoveInHouse>();
        controller = engine::GameObject::create("Shapes", &root->transform())
                         ->addComponent<MoveIn::MoveInShapeController>();
        controller->house = house;
        house->shapeController = controller;
        level = root->addComponent<MoveIn::MoveInLevel>();
    }

    // A room whose low corner lies at world (low.x, 0, low.y), size.x by size.y cells of 1.
    MoveIn::MoveInRoom* addRoom(const std::string& name, IntVec2 low, IntVec2 size, float pitch = 1) {
        engine::GameObject* object = engine::GameObject::create(name, &root->transform());
        object->transform().setPosition(
            {float(low.x) + pitch * float(size.x) / 2, 0, float(low.y) + pitch * float(size.y) / 2});
        auto* grid = object->addComponent<Jam::Grid>();
        grid->cellSize = pitch;
        grid->gapSize = 0;
        grid->gridWidth = size.x;
        grid->gridHeight = size.y;
        auto* toggle = object->addComponent<Jam::GridToggle>();
        toggle->grid = grid;
        auto* room = object->addComponent<MoveIn::MoveInRoom>();
        room->grid = toggle;
        house->rooms.emplace_back(room);
        return room;
    }

    // Lays the house out (its grid and walls), as the authoring step does.
    void layOut() { house->generate(); }
    // Runs the level's life cycle to Started.
    void start() { engine.runFrames(8); }
    void build() {
        layOut();
        start();
    }

    // A shape placed in the level at `cell` before it starts: its view stands there, nothing registered.
    MoveIn::MoveInShape* addShape(Jam::BoardPiece* piece, IntVec2 cell) {
        engine::GameObject* object = engine::GameObject::create("Shape", &controller->transform());
        auto* shape = object->addComponent<MoveIn::MoveInShape>();
        auto* position = object->addComponent<Jam::GridPosition>();
        position->grid = house->grid;
        position->setCell(cell);
        shape->gridPosition = position;
        shape->house = house;
        shape->piece = piece;
        shape->createView();
        shape->view->setGridPosition(cell);
        return shape;
    }

    IntVec2 cellOf(const MoveIn::MoveInShape& shape) const { return shape.gridPosition->getCell(); }
};

}  // namespace moveintest
