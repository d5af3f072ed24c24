// A level with an input hub and a touch plane seen by a main camera 600 units behind it on a
// 1080 x 1920 screen; the camera looks along +z at the plane through the origin, so the screen's centre
// casts onto the origin and screen right is world +x.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/screen.h"
#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"

namespace gametest {

struct ReportedMove {
    engine::Vector3 position;
    engine::Vector3 movement;
};

template <class Plane>
class TouchScene : public ::testing::Test {
  protected:
    static constexpr engine::Vector2 kCentre{540, 960};

    void SetUp() override {
        engine::Screen::setSize(1080, 1920);
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({0, 0, -600});
        engine::GameObject* root = engine::GameObject::createInactive("Level");
        level = root->addComponent<Level>();
        hub = engine::GameObject::create("Input", &root->transform())->addComponent<Vimbel::InputManager>();
        planeObject = engine::GameObject::create("Plane", &root->transform());
        plane = planeObject->addComponent<Plane>();
        plane->addTouchMovementListener([this](engine::Vector3 p, engine::Vector3 m) {
            moves.push_back({p, m});
        });
        plane->addTouchToggleListener([this](engine::Vector3, bool down) { toggles.push_back(down); });
    }
    void TearDown() override { engine::Screen::reset(); }

    // Activates the level and runs the frame in which the plane starts.
    void startLevel() {
        level->gameObject().setActive(true);
        engine.step(1.f / 60);
    }
    void touch(engine::Vector2 at, engine::TouchPhase phase) { hub->handleTouch(0, at, phase); }

    engine::Engine engine;
    Level* level = nullptr;
    Vimbel::InputManager* hub = nullptr;
    engine::GameObject* planeObject = nullptr;
    Plane* plane = nullptr;
    std::vector<ReportedMove> moves;
    std::vector<bool> toggles;
};

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace gametest
