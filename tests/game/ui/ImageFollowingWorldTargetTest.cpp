/*
 * Checks that a canvas image is moved each frame to the screen position of a world point plus an
 * offset, first through a camera set on the follower and then, once that camera is destroyed,
 * through the main one. A second test covers a follower with no target, which logs an error and
 * leaves the image alone.
 */
#include "game/ui/ImageFollowingWorldTarget.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

using uitest::child;

TEST(ImageFollowingWorldTargetTest, TheImageSitsOverTheOffsetPointThroughItsCameraThenTheMainOne) {
    uitest::BubbleTestScene scene;
    engine::Transform& target = scene.speaker({1, 2, 10});
    engine::GameObject& imageObject = child(*scene.canvasObject, "Hand");
    imageObject.setActive(false);
    auto* follower = imageObject.addComponent<ImageFollowingWorldTarget>();
    engine::GameObject* otherCameraObject = engine::GameObject::create("Other Camera");
    auto* other = otherCameraObject->addComponent<engine::Camera>();
    other->orthographic = true;
    other->orthographicSize = 20;
    imageObject.setActive(true);
    // No frame has run since activation, so the follower took the main camera while being
    // activated. The test can therefore replace it on the next line without it being overwritten.
    EXPECT_EQ(follower->optionalCamera.get(), scene.camera);
    follower->optionalCamera = other;
    follower->followedTransform = &target;
    follower->followedPositionOffset = {0, 1, 0};
    scene.frames(1);
    EXPECT_EQ(follower->lastPosition, engine::Vector3(1, 3, 10));
    // The other camera shows y from -20 to 20: (1, 3) is at viewport (0.525, 0.575) of 1000 x 2000.
    EXPECT_NEAR(follower->rectTransform->anchoredPosition().x, 50.f, 1e-2f);
    // Three of the 40 units shown in height are 0.075 of 2000 px, so 150 from the centre. The
    // width shows 40 * 1000 / 2000 = 20 units, so x = 1 is 0.05 of 1000 px, or 50.
    EXPECT_NEAR(follower->rectTransform->anchoredPosition().y, 150.f, 1e-2f);

    engine::destroy(otherCameraObject);
    scene.frames(2);
    // The main camera shows y from -10 to 10: (1, 3) is at viewport (0.6, 0.65).
    EXPECT_NEAR(follower->rectTransform->anchoredPosition().x, 100.f, 1e-2f);
    EXPECT_NEAR(follower->rectTransform->anchoredPosition().y, 300.f, 1e-2f);
}

TEST(ImageFollowingWorldTargetTest, WithoutATargetEachFrameIsOneLoggedErrorAndTheImageStays) {
    uitest::BubbleTestScene scene;
    engine::GameObject& imageObject = child(*scene.canvasObject, "Hand");
    // A position other than zero, so that an image reset to the origin would not pass for one that
    // stayed.
    engine::RectTransform::of(imageObject).setAnchoredPosition({7, 8});
    imageObject.addComponent<ImageFollowingWorldTarget>();
    scene.frames(1);
    EXPECT_EQ(scene.log().count("MissingReferenceError"), 1u);
    EXPECT_EQ(engine::RectTransform::of(imageObject).anchoredPosition(), engine::Vector2(7, 8));
}

}  // namespace
