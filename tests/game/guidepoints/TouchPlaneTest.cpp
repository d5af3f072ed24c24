#include "game/guidepoints/TouchPlane.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"

#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

void expectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(TouchPlaneTest, SnapsAlongThePlanesForwardAxisOntoItsPosition) {
    engine::Engine engine;
    auto* plane = engine::GameObject::create("Plane")->addComponent<TouchPlane>();
    plane->transform().setPosition({0, 0, 5});
    expectNear(plane->snapToPlane({1, 2, 9}), {1, 2, 5});
    expectNear(plane->snapToPlane({1, 2, 5}), {1, 2, 5});
    // Turned a quarter about y its forward axis is +x.
    plane->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    expectNear(plane->snapToPlane({3, 1, 7}), {0, 1, 7});
}

}  // namespace

namespace {

// A 1000 x 1000 screen seen by an orthographic main camera looking straight down from y = 20, 8 units
// half-height; a level with its touch hub and a horizontal plane at y = 1.
class TouchPlaneListenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::reset();
        engine::Screen::setSize(1000, 1000);
        engine::Input::reset();
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8.0f;
        cameraObject->transform().setPosition({0, 20, 0});
        cameraObject->transform().setRotation(engine::Quaternion::euler(90, 0, 0));

        engine::GameObject* levelObject = engine::GameObject::createInactive("Level");
        levelObject->addComponent<Level>();
        engine::GameObject::create("Input", &levelObject->transform())->addComponent<Vimbel::InputManager>();
        engine::GameObject* planeObject = engine::GameObject::create("Plane", &levelObject->transform());
        planeObject->transform().setPosition({0, 1, 0});
        planeObject->transform().setRotation(engine::Quaternion::euler(90, 0, 0));
        plane = planeObject->addComponent<TouchPlane>();
        levelObject->setActive(true);
        plane->touchToggleListeners.connect([this](engine::Vector3 p, bool down) {
            toggles.push_back({p, down});
        });
        plane->touchMovementListeners.connect([this](engine::Vector3 p, engine::Vector3 d) {
            moves.push_back({p, d});
        });
        engine.runFrames(2, 1.0f / 60.0f);
    }
    void TearDown() override {
        engine::Input::reset();
        engine::Screen::reset();
    }
    engine::Vector2 pixel(engine::Vector3 world) const {
        const engine::Vector3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    TouchPlane* plane = nullptr;
    std::vector<std::pair<engine::Vector3, bool>> toggles;
    std::vector<std::pair<engine::Vector3, engine::Vector3>> moves;
};

TEST_F(TouchPlaneListenerTest, TouchesAreProjectedOntoThePlaneAndMovesAreLimitedPerEvent) {
    engine::InputInjector::beginTouch(0, pixel({1, 1, 2}));
    engine.runFrames(1, 1.0f / 60.0f);
    engine::InputInjector::moveTouch(0, pixel({2, 1, 2}));
    engine.runFrames(1, 1.0f / 60.0f);
    engine::InputInjector::moveTouch(0, pixel({2, 1, -6}));
    engine.runFrames(1, 1.0f / 60.0f);
    engine::InputInjector::endTouch(0, pixel({2, 1, -6}));
    engine.runFrames(1, 1.0f / 60.0f);

    ASSERT_EQ(toggles.size(), 2u);
    expectNear(toggles[0].first, {1, 1, 2});
    EXPECT_TRUE(toggles[0].second);
    expectNear(toggles[1].first, {2, 1, -6});
    EXPECT_FALSE(toggles[1].second);
    ASSERT_EQ(moves.size(), 2u);
    expectNear(moves[0].first, {2, 1, 2});
    expectNear(moves[0].second, {1, 0, 0});
    expectNear(moves[1].first, {2, 1, -6});
    // An 8-unit move is shortened to the 5 of one frame.
    expectNear(moves[1].second, {0, 0, -5});
}

}  // namespace
