// A fresh engine with a main camera (tagged "MainCamera", aspect 1, field of view 60, at the origin
// looking along +z) that carries the rig, plus helpers for targets and definitions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"

namespace gametest {

// Tests deriving from this get their own engine, camera and rig. The raw pointers do not own
// anything; the objects belong to the engine's scene.
class CameraRigTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;

    CameraRigTest() {
        // Fixed steps last as long as the frames run by frames(), so both advance time by the same
        // amount.
        engine::Time::setFixedDeltaTime(kStep);
        // Created inactive so that tag, camera and rig are all in place before activation starts
        // the components.
        cameraObject = engine::GameObject::createInactive("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->setAspect(1);
        rig = cameraObject->addComponent<CameraMultiTarget>();
        cameraObject->setActive(true);
    }

    engine::GameObject* target(engine::Vector3 at, const std::string& name = "Target",
                               engine::Transform* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::create(name, parent);
        // Set after parenting, through setPosition, so `at` is the position whatever the parent
        // is.
        o->transform().setPosition(at);
        return o;
    }
    CameraMultiTargetDefinition* definition(engine::Transform* parent = nullptr) {
        return engine::GameObject::create("Definition", parent)->addComponent<CameraMultiTargetDefinition>();
    }
    // One frame is 0.02 s, so 50 frames make a second.
    void frames(int n) { engine.runFrames(n, kStep); }
    engine::Transform& cameraTransform() const { return cameraObject->transform(); }

    // Declared before the engine, so it is constructed first and destroyed last, and outlives
    // everything that might log.
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    CameraMultiTarget* rig = nullptr;
};

}  // namespace gametest
