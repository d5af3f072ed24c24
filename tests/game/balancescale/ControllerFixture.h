// A whole scale in a balance level seen by a camera, with the level's touch hub, so that controllers
// can be driven by taps at scene points.
#pragma once

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "game/core/InputManager.h"
#include "tests/game/balancescale/ScaleFixture.h"

namespace balance_test {

class ControllerFixture : public ScaleFixture {
  protected:
    void SetUp() override {
        ScaleFixture::SetUp();
        auto* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        hud = putScaleInALevelWithAHud();
        level = BalanceScale::BalanceScaleLevel::enclosing(&scale->transform());
        scale->transform().setPosition({0, 0, 10});
        input =
            engine::GameObject::create("Input", &level->transform())->addComponent<Vimbel::InputManager>();
        level->inputManager = input;
        level->finishListeners.addListener([this](bool success) { finishes += success ? 1 : 0; });
    }

    template <class Controller>
    Controller* makeController() {
        auto* object = engine::GameObject::create("Controller", &level->transform());
        auto* controller = object->addComponent<Controller>();
        controller->scales.emplace_back(scale);
        controller->forceInitialize();
        return controller;
    }

    // A stack `x` units beside the scale's centre, on the plate of that side, with a unit touch box.
    BalanceScale::WeightStack* stackAt(float x) {
        BalanceScale::WeightStack* stack = stackOn(x < 0 ? leftPlate : rightPlate, std::abs(x));
        stack->touchableCube = stack->gameObject().addComponent<BalanceScale::TouchableCubeObject>();
        return stack;
    }

    // A touch down and up at the screen point of a scene point in the scale's plane.
    void tapAt(float x, float y) {
        const engine::Vector3 screen =
            camera->worldToScreenPoint(scale->transform().position() + engine::Vector3{x, y, 0});
        input->handleTouch(0, {screen.x, screen.y}, engine::TouchPhase::Began);
        input->handleTouch(0, {screen.x, screen.y}, engine::TouchPhase::Ended);
    }

    static std::vector<int> values(const BalanceScale::WeightStack* stack) {
        std::vector<int> out;
        for (const BalanceScale::Weight* w : stack->getWeights())
            out.push_back(w->weight);
        return out;
    }

    engine::Camera* camera = nullptr;
    BalanceScale::BalanceScaleLevelUI* hud = nullptr;
    BalanceScale::BalanceScaleLevel* level = nullptr;
    Vimbel::InputManager* input = nullptr;
    int finishes = 0;
};

}  // namespace balance_test
