// Board framing: the orthographic size that fits a board, its tween, and the rig settings the board camera
// controller writes.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/support/service_stand_ins.h"

namespace {

// Sets up a six-wide board on a portrait screen, the road camera, and a controller that writes to
// a definition and moves a target object. The tests change the screen, the board or the
// controller's settings and then read the camera size, the definition and the target.
class RoadCameraTest : public ::testing::Test {
  protected:
    RoadCameraTest() {
        testsupport::resetServiceStandIns();
        // Width divided by height, 9 / 16.
        scene.camera->setAspect(0.5625f);
        scene.board->boardWidth = 6;
        roadCamera = engine::GameObject::create("Road Camera")->addComponent<RoadSort::RoadCamera>();
        definition = engine::GameObject::create("Board View", &scene.level->transform())
                         ->addComponent<CameraMultiTargetDefinition>();
        // These three values are what the restore and release checks further down expect to get
        // back; they differ from what focusing on a board writes.
        definition->pitch = 30.0f;
        definition->yaw = 10.0f;
        definition->moveSmoothTime = 0.2f;
        target = engine::GameObject::create("Camera Target");
        controller = engine::GameObject::create("Camera Controller", &scene.level->transform())
                         ->addComponent<RoadSort::RoadBoardCameraController>();
        controller->cameraDefinition = definition;
        controller->cameraObject = target;
        // Called after the definition and the target are assigned, so that the controller starts
        // with both in place.
        controller->initialize();
    }

    DrawableRoadTestScene scene;
    RoadSort::RoadCamera* roadCamera = nullptr;
    CameraMultiTargetDefinition* definition = nullptr;
    engine::GameObject* target = nullptr;
    RoadSort::RoadBoardCameraController* controller = nullptr;
};

// The orthographic size is half the height in view. The fitted width is 6 * 1.1 + 3 = 9.6, half of
// it is 4.8, and 4.8 / 0.5625 gives 8.5333. Without a board the size falls back to 8.
TEST_F(RoadCameraTest, ASixWideBoardOnAPortraitScreenFitsItsWidthPlusMargins) {
    EXPECT_NEAR(roadCamera->getOrthoSizeForBoard(scene.board), (6 * 1.1f + 3) * 0.5f / 0.5625f, 1e-4f);
    EXPECT_NEAR(roadCamera->getOrthoSizeForBoard(scene.board), 8.5333f, 1e-3f);
    EXPECT_FLOAT_EQ(roadCamera->getOrthoSizeForBoard(nullptr), 8.0f);
    EXPECT_FLOAT_EQ(roadCamera->getPlayableOrthoSize(), 8.0f) << "no road-sorting level is loaded";
}

TEST_F(RoadCameraTest, WiderThanTallScreensKeepASquareOfTheFittedWidthInView) {
    // The six-wide board's fitted width is 6 * 1.1 + 3 = 9.6 units; five deep, its depth fits in that.
    scene.board->boardHeight = 5;
    struct Case {
        float aspect;
        float size;
    };
    // Up to a square screen the size is 4.8 / aspect, for example 4.8 / 0.75 = 6.4. Beyond that it
    // stays at 4.8, so the height in view doesn't drop below 9.6 however wide the screen gets.
    for (const Case& c : {Case{0.5625f, 4.8f / 0.5625f}, Case{0.75f, 4.8f / 0.75f}, Case{1.0f, 4.8f},
                          Case{16.0f / 9.0f, 4.8f}, Case{2.4f, 4.8f}}) {
        scene.camera->setAspect(c.aspect);
        EXPECT_NEAR(roadCamera->getOrthoSizeForBoard(scene.board), c.size, 1e-4f) << "aspect " << c.aspect;
    }
}

TEST_F(RoadCameraTest, OnAWideScreenADeepBoardFitsItsDepthBelowTheHudBar) {
    // Six wide and ten deep, seen at a pitch of 64.5 and a yaw of 24.1 degrees, the board is
    // (6 sin 24.1 + 10 cos 24.1) sin 64.5 = 10.45 units high on screen: more than the 9.6 units its width
    // asks for. It fits in the screen's height without the HUD bar's 14 % at the top and as much at the
    // bottom.
    scene.board->boardHeight = 10;
    const float depthOnScreen = 10.4502f;
    scene.camera->setAspect(16.0f / 9.0f);
    const float size = roadCamera->getOrthoSizeForBoard(scene.board);
    // Works back from the size to the usable height: twice the size is the full height, and 1 - 2
    // * 0.14 = 0.72 of it is left between the margins. The size is therefore about 10.4502 / 1.44
    // = 7.257.
    EXPECT_NEAR(size * 2.0f * (1.0f - 2.0f * 0.14f), depthOnScreen, 1e-3f);
    EXPECT_GT(size, 4.8f);
    // On a portrait screen the width decides, as before.
    scene.camera->setAspect(0.5625f);
    // The width asks for 8.5333 here, more than the 7.257 the depth needs, so the larger size
    // wins.
    EXPECT_NEAR(roadCamera->getOrthoSizeForBoard(scene.board), 8.5333f, 1e-3f);
}

// Once a board has been framed, a change of aspect is followed without another call to
// setOrthoSizeForBoard.
TEST_F(RoadCameraTest, AResizedScreenKeepsTheBoardFramed) {
    scene.board->boardHeight = 5;
    roadCamera->setOrthoSizeForBoard(scene.board);
    // At 60 frames a second this is about 0.58 s, just past the half-second size tween.
    scene.frames(35);
    ASSERT_NEAR(scene.camera->orthographicSize, 8.5333f, 1e-3f);
    scene.camera->setAspect(16.0f / 9.0f);  // the window turned landscape
    // One frame is enough, because the new size is set directly and not tweened.
    scene.frames(1);
    EXPECT_NEAR(scene.camera->orthographicSize, roadCamera->getOrthoSizeForBoard(scene.board), 1e-4f);
    EXPECT_NEAR(scene.camera->orthographicSize, 4.8f, 1e-4f);
    scene.camera->setAspect(0.5625f);  // and back
    scene.frames(1);
    EXPECT_NEAR(scene.camera->orthographicSize, 8.5333f, 1e-3f);

    // A size tween running at the resize is left to end; the framing follows after it.
    roadCamera->setOrthoSizeForBoard(scene.board);
    // Written over the size just after the tween has started, so a jump to the final framing would
    // be told apart from a tween still on its way.
    scene.camera->orthographicSize = 4.0f;
    scene.camera->setAspect(16.0f / 9.0f);
    scene.frames(1);
    EXPECT_LT(scene.camera->orthographicSize, 8.5f) << "the tween goes on";
    // Long enough for the tween to end and for the framing to settle on the landscape size of 4.8.
    scene.frames(40);
    EXPECT_NEAR(scene.camera->orthographicSize, 4.8f, 1e-3f);
}

TEST_F(RoadCameraTest, FocusingMovesTheTargetAtOnceAndTweensTheSizeOverHalfASecond) {
    // Starts in perspective and at another size, so that both the switch to orthographic and the
    // tween can be seen.
    scene.camera->orthographic = false;
    scene.camera->orthographicSize = 4.0f;
    controller->focusOnBoard(scene.board, 0.0f);
    EXPECT_FLOAT_EQ(definition->pitch, 64.5f);
    EXPECT_FLOAT_EQ(definition->yaw, 24.1f);
    // The definition follows just the target object, so moving that object is what moves the view.
    ASSERT_EQ(definition->cameraGameObjects.size(), 1u);
    EXPECT_EQ(definition->cameraGameObjects[0].get(), target);
    const engine::Vector3 centre = scene.board->getCenterWorldPosition();
    EXPECT_NEAR((target->transform().position() - centre).magnitude(), 0.0f, 1e-5f);
    EXPECT_TRUE(scene.camera->orthographic);

    scene.frames(15);  // 0.25 s
    EXPECT_GT(scene.camera->orthographicSize, 4.0f);
    EXPECT_LT(scene.camera->orthographicSize, 8.5f);
    // With the 15 frames before, 35 have run and the half second is over.
    scene.frames(20);
    EXPECT_NEAR(scene.camera->orthographicSize, 8.5333f, 1e-3f);
}

// The flag takes away the yaw of 24.1 that focusing otherwise writes; the pitch is the same with
// or without it.
TEST_F(RoadCameraTest, ZeroPitchViewsBoardsWithoutYaw) {
    scene.flags->zeroPitch.setEnabled(true);
    controller->focusOnBoard(scene.board, 0.0f);
    EXPECT_FLOAT_EQ(definition->pitch, 64.5f);
    EXPECT_FLOAT_EQ(definition->yaw, 0.0f);
}

TEST_F(RoadCameraTest, FocusingWithADurationTweensTheTargetAndRemembersWhereItWas) {
    target->transform().setPosition({-3, 0, -3});
    controller->focusOnBoard(scene.board, 0.5f);
    // With a duration the target hasn't moved yet when the call returns; with a duration of 0 it
    // is in place at once.
    EXPECT_EQ(target->transform().position(), (engine::Vector3{-3, 0, -3}));
    scene.frames(35);
    EXPECT_NEAR((target->transform().position() - scene.board->getCenterWorldPosition()).magnitude(), 0,
                1e-4f);
    // Goes back to the position held before the focus, and the check waits again because the way
    // back takes time too.
    controller->restoreLastCameraPosition();
    scene.frames(35);
    EXPECT_NEAR((target->transform().position() - engine::Vector3{-3, 0, -3}).magnitude(), 0, 1e-4f);
}

TEST_F(RoadCameraTest, FromModeStartsAtTheGivenSizeAndEndsAtThePlayableOne) {
    // The fourth argument makes 3 the starting size, applied at once, and the tween then runs to
    // the playable size of 8.
    roadCamera->setOrtho(3.0f, 0.5f, false, true, 0.0f);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 3.0f);
    scene.frames(35);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 8.0f);

    // The third argument adds the given size to the playable one: 8 + 2 = 10.
    roadCamera->setOrtho(2.0f, 0.5f, true, false, 0.0f);
    scene.frames(35);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 10.0f) << "appended to the playable size";
}

// Setting a value leaves the saved one alone, so each restore brings back what the definition held
// when the controller was set up.
TEST_F(RoadCameraTest, OrientationOperationsWriteTheDefinitionAndRestoreTheSavedValues) {
    controller->setPitch(50.0f);
    controller->setYaw(5.0f);
    // The fourth number is the bottom padding, which goes from 0 to 4 and back.
    controller->setPadding({1, 2, 3, 4});
    EXPECT_FLOAT_EQ(definition->pitch, 50.0f);
    EXPECT_FLOAT_EQ(definition->paddingDown, 4.0f);
    controller->restorePitch();
    controller->restoreYaw();
    controller->restorePadding();
    EXPECT_FLOAT_EQ(definition->pitch, 30.0f);
    EXPECT_FLOAT_EQ(definition->yaw, 10.0f);
    EXPECT_FLOAT_EQ(definition->paddingDown, 0.0f);

    // An empty pitch leaves the pitch as it is, so it still reads the restored 30. The returned
    // hold keeps the yaw in force until it is released.
    auto yawPitch = controller->setYawPitch(40.0f, std::nullopt);
    EXPECT_FLOAT_EQ(definition->yaw, 40.0f);
    EXPECT_FLOAT_EQ(definition->pitch, 30.0f);
    yawPitch->release();
    EXPECT_FLOAT_EQ(definition->yaw, 10.0f);
}

TEST_F(RoadCameraTest, CameraOrientationAppliesOnlySmoothingAndTargetUntilReleased) {
    engine::GameObject* other = engine::GameObject::create("Agent");
    other->transform().setPosition({2, 0, 2});
    scene.camera->orthographicSize = 5.0f;
    // The size, yaw and pitch passed here differ from the current 5, 10 and 30, so the checks
    // below would notice if any of them were applied.
    auto hold = controller->setCameraOrientation(1.0f, 90.0f, 10.0f, 0.7f, &other->transform(), 0.0f);
    EXPECT_FLOAT_EQ(definition->moveSmoothTime, 0.7f);
    EXPECT_FLOAT_EQ(definition->yaw, 10.0f) << "yaw, pitch and size are not applied";
    EXPECT_FLOAT_EQ(definition->pitch, 30.0f);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 5.0f);
    // The definition keeps following the same target object, which is moved to where the agent
    // stands.
    EXPECT_EQ(target->transform().position(), (engine::Vector3{2, 0, 2}));
    hold->release();
    // Releasing the hold brings back the smoothing time set in the fixture.
    EXPECT_FLOAT_EQ(definition->moveSmoothTime, 0.2f);
    ASSERT_EQ(definition->cameraGameObjects.size(), 1u);
    EXPECT_EQ(definition->cameraGameObjects[0].get(), target);
}

}  // namespace
