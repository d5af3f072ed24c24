/*
 * Checks that the Space key sends the listed cells along an arc to the target in a developer build
 * and does nothing otherwise. The key is injected as input and frames are run, so the movement is
 * reached through its normal update.
 */
#include "game/hexa/ParabolicMovement.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/input/input_injector.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

class ParabolicMovementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* object = engine::GameObject::create("Flight");
        movement = object->addComponent<Hexa::ParabolicMovement>();
        cell = &engine::GameObject::create("Cell")->transform();
        target = &engine::GameObject::create("Target")->transform();
        target->setLocalPosition({4, 0, 0});
        movement->hexaList = {cell};
        movement->hexa2 = target;
        // One frame before any input, so the component has started when the key arrives.
        engine.runFrames(1);
    }
    // The flag is static and would stay on for later tests.
    void TearDown() override { engine::Application::setDeveloperBuild(false); }

    engine::Engine engine;
    Hexa::ParabolicMovement* movement = nullptr;
    engine::Transform* cell = nullptr;
    engine::Transform* target = nullptr;
};

// The Space key flies the cells only in a developer build.
TEST_F(ParabolicMovementTest, SpaceFliesTheCellsOnlyInADeveloperBuild) {
    for (bool developer : {false, true}) {
        engine::Application::setDeveloperBuild(developer);
        // Both passes share one cell, so each starts it from the origin.
        cell->setLocalPosition(engine::Vector3::zero());
        engine::InputInjector::keyDown(engine::KeyCode::Space);
        engine.runFrames(1);
        engine::InputInjector::keyUp(engine::KeyCode::Space);
        engine.runFrames(30);  // half the flight
        if (developer) {
            // Halfway to the target at x = 4 is x = 2, where the arc is highest; the margin allows
            // for a frame or so either way.
            EXPECT_NEAR(cell->localPosition().x, 2, 0.3f);
            EXPECT_NEAR(cell->localPosition().y, 2.5f, 0.3f) << "at the top of the arc";
        } else {
            EXPECT_EQ(cell->localPosition(), engine::Vector3::zero());
        }
    }
}

}  // namespace
