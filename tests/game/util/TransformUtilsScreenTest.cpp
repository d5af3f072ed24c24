#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/util/TransformUtils.h"

namespace {

// An orthographic main camera 20 units behind the origin, looking along +z, showing 20 units vertically on
// a square screen: the viewport spans -10 .. 10 in x and y.
TEST(TransformUtilsScreenTest, PointsAreOnScreenInsideTheMainCamerasViewport) {
    engine::Engine engine;
    EXPECT_FALSE(TransformUtils::isOnScreen({0.0f, 0.0f, 0.0f}));  // no main camera

    engine::Screen::setSize(500, 500);
    engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().setPosition({0.0f, 0.0f, -20.0f});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10.0f;

    struct Case {
        engine::Vector3 point;
        bool onScreen;
    };
    for (const Case& c : {Case{{0.0f, 0.0f, 0.0f}, true}, Case{{9.99f, -9.99f, 5.0f}, true},
                          Case{{10.2f, 0.0f, 0.0f}, false}, Case{{0.0f, -10.2f, 0.0f}, false}})
        EXPECT_EQ(TransformUtils::isOnScreen(c.point), c.onScreen) << c.point.x << ", " << c.point.y;
}

}  // namespace
