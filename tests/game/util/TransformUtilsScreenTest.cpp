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

// The same camera: a move that takes a point further out of the viewport is undone on the axes of that
// edge (x and z for the sides, y for the bottom and top); one that brings it back towards it is kept.
TEST(TransformUtilsScreenTest, SnapToScreenUndoesOnlyMovesFurtherOut) {
    engine::Engine engine;
    engine::Screen::setSize(500, 500);
    engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().setPosition({0.0f, 0.0f, -20.0f});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10.0f;

    struct Case {
        const char* name;
        engine::Vector3 position, delta, expected;
    };
    const Case cases[] = {
        {"inside", {9, 9, 0}, {3, 3, 3}, {9, 9, 0}},
        {"out to the right", {11, 0, 0}, {2, 0, 1}, {9, 0, -1}},
        {"back from the right", {11, 0, 0}, {-1, 0, 1}, {11, 0, 0}},
        {"out to the left", {-11, 0, 0}, {-2, 1, 0}, {-9, 0, 0}},
        {"out at the bottom", {0, -11, 0}, {1, -2, 1}, {0, -9, 0}},
        {"back from the top", {0, 11, 0}, {0, -1, 0}, {0, 11, 0}},
        {"out past a corner", {11, 11, 0}, {1, 1, 0}, {10, 10, 0}},
        {"out on the right, back from the top", {11, 11, 0}, {1, -1, 0}, {10, 11, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Vector3 p = c.position;
        TransformUtils::snapToScreen(p, c.delta);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

TEST(TransformUtilsScreenTest, SnapToScreenWithoutAMainCameraLeavesThePoint) {
    engine::Engine engine;
    engine::Vector3 p{100, 100, 0};
    TransformUtils::snapToScreen(p, {50, 50, 0});
    EXPECT_EQ(p, engine::Vector3(100, 100, 0));
}

}  // namespace
