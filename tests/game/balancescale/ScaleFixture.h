// A whole scale on top of the balance fixture: a rod with two hooks, a plate under each, and helpers that
// stand stacks on either plate at a horizontal distance from the scale.
#pragma once

#include <string>

#include "game/balancescale/ScaleHook.h"
#include "game/balancescale/ScaleRod.h"
#include "tests/game/balancescale/BalanceFixture.h"

namespace balance_test {

class ScaleFixture : public BalanceFixture {
  protected:
    void SetUp() override {
        BalanceFixture::SetUp();
        auto* rodObject = engine::GameObject::create("Rod", &scale->transform());
        rod = rodObject->addComponent<BalanceScale::ScaleRod>();
        scale->rod = rod;
        leftPlate = plate;
        leftPlate->gameObject().setName("LeftPlate");
        rightPlate = engine::GameObject::create("RightPlate", &scale->transform())
                         ->addComponent<BalanceScale::ScalePlate>();
        rod->leftHook = makeHook("LeftHook", leftPlate);
        rod->rightHook = makeHook("RightHook", rightPlate);
    }

    BalanceScale::ScaleHook* makeHook(std::string name, BalanceScale::ScalePlate* hung) {
        auto* hook = engine::GameObject::create(std::move(name), &rod->transform())
                         ->addComponent<BalanceScale::ScaleHook>();
        hook->plate = hung;
        return hook;
    }

    // A stack on a plate `distance` units from the scale along x (left negative), at the scale's height.
    BalanceScale::WeightStack* stackOn(BalanceScale::ScalePlate* on, float distance,
                                       std::string name = "Stack") {
        auto* object = engine::GameObject::create(std::move(name), &on->transform());
        object->transform().setLocalPosition({on == leftPlate ? -distance : distance, 0, 0});
        auto* stack = object->addComponent<BalanceScale::WeightStack>();
        on->addWeightStack(stack);
        return stack;
    }

    BalanceScale::Weight* put(BalanceScale::WeightStack* stack, int value, engine::Color color = kRed) {
        BalanceScale::Weight* w = makeWeight(value, color);
        stack->addWeight(w, false, 0);
        return w;
    }

    BalanceScale::ScaleRod* rod = nullptr;
    BalanceScale::ScalePlate* leftPlate = nullptr;
    BalanceScale::ScalePlate* rightPlate = nullptr;
};

}  // namespace balance_test
