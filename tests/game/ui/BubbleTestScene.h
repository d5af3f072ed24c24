// Set-up of the bubble tests: a 1000 x 2000 screen, a root canvas and an orthographic main camera at the
// origin looking along +z that shows x from -5 to 5 and y from -10 to 10, so a point (x, y, 10) is seen at
// viewport (0.5 + x / 10, 0.5 + y / 20).
#pragma once

#include "engine/render/camera.h"
#include "tests/game/ui/UiTestScene.h"

namespace uitest {

class BubbleTestScene : public UiTestScene {
  public:
    BubbleTestScene() {
        engine::Screen::setSize(1000, 2000);
        canvasObject = &canvas();
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10;
    }
    // An empty object at a world position, for bubbles to follow.
    engine::Transform& speaker(engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::create("Speaker");
        object->transform().setPosition(at);
        return object->transform();
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace uitest
