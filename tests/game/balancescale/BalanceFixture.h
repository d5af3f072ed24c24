// A scene with the balance family's registry, the feature flags, one scale with a plate, and helpers
// that make weights (unit cubes) and stacks on that plate.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/primitives.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/core/FeatureFlags.h"
#include "game/ui/SafeArea.h"

namespace balance_test {

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
// SetUp registers a factory under this path and TearDown removes it, so the effect needs no
// content file.
inline constexpr const char* kPlacedEffectPath = "balancescale_test/placed_effect";

// The engine member exists before SetUp creates objects in it. Stacks are not made up front: a
// test adds the ones it needs with makeStack, fills them with makeWeight and shifts weights with
// move.
class BalanceFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The factory adds nothing to the root, so the placed effect is an empty object and cannot
        // disturb what a test measures.
        engine::Resources::registerTemplateFactory(kPlacedEffectPath, [](engine::GameObject&) {});
        auto* registry = engine::GameObject::create("Registry");
        flags = registry->addComponent<FeatureFlags>();
        refs = registry->addComponent<BalanceScale::BalanceScalePrefRefs>();
        refs->weightPlacedEffect = BalanceScale::BalanceScalePrefRefs::Template(kPlacedEffectPath);
        auto* scaleObject = engine::GameObject::create("Scale");
        scale = scaleObject->addComponent<BalanceScale::Scale>();
        // The plate is a child of the scale, so reparenting the scale under a level takes the
        // plate and its stacks along.
        auto* plateObject = engine::GameObject::create("Plate", &scaleObject->transform());
        plate = plateObject->addComponent<BalanceScale::ScalePlate>();
        // Counts the scale's reports of moved weights, so a test can check how often a move was
        // announced and not just its outcome.
        scale->weightMovedListeners.connect([this] { ++reports; });
    }
    // The factory table is reached through static functions and is not tied to this fixture's
    // engine, so the entry is taken out by hand.
    void TearDown() override { engine::Resources::unregisterTemplateFactory(kPlacedEffectPath); }

    BalanceScale::Weight* makeWeight(int value, engine::Color color = kRed, std::string name = "Weight") {
        engine::GameObject* cube = engine::createPrimitive(engine::PrimitiveType::Cube);
        cube->setName(std::move(name));
        auto* weight = cube->addComponent<BalanceScale::Weight>();
        weight->weight = value;
        weight->color = color;
        // The weight refers to its collider through a field, which has to be linked here because
        // the cube is put together in code.
        weight->collider = cube->addComponent<engine::BoxCollider>();
        return weight;
    }

    BalanceScale::WeightStack* makeStack(engine::Vector3 position, std::string name = "Stack") {
        auto* object = engine::GameObject::create(std::move(name), &plate->transform());
        object->transform().setPosition(position);
        auto* stack = object->addComponent<BalanceScale::WeightStack>();
        // The stack needs both links: being a child of the plate does not fill these fields.
        stack->plate = plate;
        stack->scale = scale;
        return stack;
    }

    // Puts the scale in a balance level whose HUD is a canvas with a safe area.
    BalanceScale::BalanceScaleLevelUI* putScaleInALevelWithAHud() {
        auto* levelObject = engine::GameObject::create("Level");
        auto* level = levelObject->addComponent<BalanceScale::BalanceScaleLevel>();
        scale->transform().setParent(&levelObject->transform(), false);
        auto* hudObject = engine::GameObject::create("Hud", &levelObject->transform());
        hudObject->addComponent<engine::Canvas>();
        // The rect child is in place before the SafeArea component is added to its parent.
        engine::GameObject::create("SafeArea", &hudObject->transform())
            ->addComponent<engine::RectTransform>();
        hudObject->addComponent<SafeArea>();
        auto* hud = hudObject->addComponent<BalanceScale::BalanceScaleLevelUI>();
        // The level reaches its HUD through this field, not by the HUD being its child.
        level->levelUi = hud;
        return hud;
    }

    // The usual move of one weight, as the controllers make it.
    static void move(BalanceScale::WeightStack& from, BalanceScale::WeightStack& to, BalanceScale::Weight& w,
                     float delay = 0) {
        // The order matters: the weight is marked as lingering on the old stack while it still
        // belongs there, then removed, then added to the new one. The delay goes to the adding
        // step alone, so the old stack gives the weight up at once.
        from.addLingeringWeight(&w);
        from.removeWeight(&w, false);
        to.addWeight(&w, true, delay);
    }

    // Declared first, so it is destroyed after the other members. The pointers below do not own
    // their objects; they refer to what SetUp created in this engine.
    engine::Engine engine;
    FeatureFlags* flags = nullptr;
    BalanceScale::BalanceScalePrefRefs* refs = nullptr;
    BalanceScale::Scale* scale = nullptr;
    BalanceScale::ScalePlate* plate = nullptr;
    // Starts at 0 for each test, since the framework builds a new fixture object every time.
    int reports = 0;
};

}  // namespace balance_test
