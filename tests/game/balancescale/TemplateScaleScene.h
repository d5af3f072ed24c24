// A balance level built from the family's code-built templates the way the configurators build it: a
// scale group (controller, scale, rope solver) under the level, a plate template hung on each hook, block
// weights from the weight template, a camera looking at the scale and the level's touch hub. Hooks,
// scale and controller are started by hand, as the level's start would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/ScaleHook.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/ScaleRod.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/core/FeatureFlags.h"
#include "game/core/InputManager.h"
#include "tests/support/service_stand_ins.h"

namespace balance_test {

class TemplateScaleScene : public ::testing::Test {
  protected:
    static constexpr const char* kNoEffectPath = "balancescale_test/no_effect";
    static constexpr float kWeightSize = 0.6f;

    TemplateScaleScene() { testsupport::resetServiceStandIns(); }
    ~TemplateScaleScene() override {
        engine::Resources::unload(kNoEffectPath);
        engine::Resources::unregisterTemplateFactory(kNoEffectPath);
    }

    void SetUp() override {
        engine::Resources::registerTemplateFactory(kNoEffectPath, [](engine::GameObject&) {});
        auto* registry = engine::GameObject::create("Registry");
        flags = registry->addComponent<FeatureFlags>();
        refs = registry->addComponent<BalanceScale::BalanceScalePrefRefs>();
        refs->weightPlacedEffect = BalanceScale::BalanceScalePrefRefs::Template(kNoEffectPath);
        auto* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform().setPosition({0, -0.6f, -8});
        camera = cameraObject->addComponent<engine::Camera>();
        camera->backgroundColor = {0.83f, 0.89f, 0.95f, 1};
        level = engine::GameObject::create("Level")->addComponent<BalanceScale::BalanceScaleLevel>();
        input =
            engine::GameObject::create("Input", &level->transform())->addComponent<Vimbel::InputManager>();
        level->inputManager = input;
        level->finishListeners.addListener([this](bool success) { finishes += success ? 1 : 0; });
    }

    // The group template under the level; plates of `stacksPerPlate` stacks hung on its hooks when the
    // group comes without them.
    BalanceScale::ScaleController* buildGroup(const char* path, int stacksPerPlate) {
        engine::GameObject* prefab = BalanceScale::BalanceScalePrefRefs::Template(path).get();
        EXPECT_NE(prefab, nullptr) << path;
        engine::GameObject* group = engine::instantiate(*prefab, &level->transform());
        controller = group->getComponent<BalanceScale::ScaleController>();
        scale = controller->getScale();
        for (bool left : {true, false}) {
            BalanceScale::ScaleHook* hook = left ? scale->rod->leftHook.get() : scale->rod->rightHook.get();
            if (hook->plate) continue;
            engine::GameObject* platePrefab =
                BalanceScale::BalanceScalePrefRefs::Template(
                    BalanceScale::BalanceScaleTemplates::kScalePlates[stacksPerPlate - 1])
                    .get();
            engine::GameObject* plate = engine::instantiate(*platePrefab, &scale->transform());
            plate->transform().setPosition(hook->transform().position() + engine::Vector3{0, -1.6f, 0});
            hook->plate = plate->getComponent<BalanceScale::ScalePlate>();
        }
        return controller;
    }

    // What the level's start does for the scale's parts: hooks hang their plates, the scale takes its
    // texts and tilts, the controller listens.
    void startLevel() {
        for (BalanceScale::ScaleHook* hook : {scale->rod->leftHook.get(), scale->rod->rightHook.get()})
            hook->initializePlates();
        scale->forceInitialize();
        controller->forceInitialize();
    }

    BalanceScale::ScalePlate* plate(bool left) const { return scale->getPlate(left); }
    BalanceScale::WeightStack* stack(int index) const { return scale->getWeightStackByIndex(index); }

    BalanceScale::Weight* put(BalanceScale::WeightStack* on, int value, engine::Color color) {
        engine::GameObject* made = engine::instantiate(*refs->weight.get(), &level->transform());
        auto* weight = made->getComponent<BalanceScale::Weight>();
        weight->setWeight(value);
        weight->setColor(color);
        weight->transform().setLocalScale({kWeightSize, kWeightSize, kWeightSize});
        on->addWeight(weight, false, 0);
        return weight;
    }

    // The screen point of a stack's middle, where it stands now.
    engine::Vector2 screenPointOf(const BalanceScale::WeightStack* on) const {
        const engine::Vector3 p =
            camera->worldToScreenPoint(on->transform().position() + engine::Vector3{0, 0.3f, 0});
        return {p.x, p.y};
    }

    engine::Engine engine;
    FeatureFlags* flags = nullptr;
    BalanceScale::BalanceScalePrefRefs* refs = nullptr;
    engine::Camera* camera = nullptr;
    BalanceScale::BalanceScaleLevel* level = nullptr;
    Vimbel::InputManager* input = nullptr;
    BalanceScale::ScaleController* controller = nullptr;
    BalanceScale::Scale* scale = nullptr;
    int finishes = 0;
};

}  // namespace balance_test
