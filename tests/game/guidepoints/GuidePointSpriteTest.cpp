/*
 * Runs a guide point's on-screen handle through the frames of a live level and checks when it is
 * visible, where it sits, how large it is and how long it lives. The HUD of the test scene builds
 * the sprite when the level starts, and the tests reach it through the guide point. Touches go in
 * through the input hub, so a change of size shows only after the guide point's delayed
 * evaluation.
 */
#include "game/guidepoints/GuidePointSprite.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/guidepoints/ScaleGuidePointSprite.h"
#include "tests/game/guidepoints/GuidePointScene.h"

namespace {

class GuidePointSpriteTest : public gametest::GuidePointScene {
  protected:
    // A sprite without images, or with a handle whose image is gone, does not count as shown.
    static bool imagesShown(const GuidePointSprite& sprite) {
        bool all = !sprite.images.empty();
        for (const engine::Handle<engine::Image>& image : sprite.images)
            all = all && image && image->enabled();
        return all;
    }
    // Not the negation of imagesShown: with one image on and one off both answer false, while a
    // missing image passes as hidden.
    static bool imagesHidden(const GuidePointSprite& sprite) {
        for (const engine::Handle<engine::Image>& image : sprite.images)
            if (image && image->enabled()) return false;
        return true;
    }
    static float width(const GuidePointSprite& sprite) { return sprite.rectTransform->sizeDelta().x; }
};

TEST_F(GuidePointSpriteTest, TheHandleIsInvisibleUntilItsGuidePointIsInitialized) {
    GuidePoint* guidePoint = addGuidePoint({20, 10, 0});
    // Activated by hand, because startLevel would run past the frames in which the handle is still
    // hidden. Both loops share one frame count, so a sprite that never comes fails the test
    // instead of hanging it.
    root->setActive(true);
    int frame = 0;
    while (!spriteOf(guidePoint) && frame < 10) {
        frames(1);
        ++frame;
    }
    GuidePointSprite* sprite = spriteOf(guidePoint);
    ASSERT_NE(sprite, nullptr) << "made when the level starts";
    // The sprite's own image and the one on its Core child.
    EXPECT_EQ(sprite->images.size(), 2u);
    while (!guidePoint->initialized && frame < 20) {
        EXPECT_TRUE(imagesHidden(*sprite));
        frames(1);
        ++frame;
    }
    ASSERT_TRUE(guidePoint->initialized);
    frames(1);
    EXPECT_TRUE(imagesShown(*sprite));
    const engine::Vector2 on = sprite->rectTransform->anchoredPosition();
    // Viewport coordinates start at a corner and the anchored position at the centre. On a canvas
    // 1080 wide a viewport x of 0.6 gives 0.1 * 1080 = 108.
    const engine::Vector3 viewport = camera->worldToViewportPoint({20, 10, 0});
    const engine::Rect canvas = engine::RectTransform::of(hud->canvas->gameObject()).rect();
    EXPECT_NEAR(on.x, (viewport.x - 0.5f) * canvas.width, 1e-2f);
    EXPECT_NEAR(on.y, (viewport.y - 0.5f) * canvas.height, 1e-2f);
}

TEST_F(GuidePointSpriteTest, TouchingGrowsTheHandleTwoFramesLaterAndReleasingShrinksIt) {
    GuidePoint* guidePoint = addGuidePoint({0, 0, 0});
    startLevel();
    GuidePointSprite* sprite = spriteOf(guidePoint);
    ASSERT_NE(sprite, nullptr);
    ASSERT_FLOAT_EQ(width(*sprite), 60);
    const engine::Vector2 at = screenOf({0, 0, 0});
    touch(at, engine::TouchPhase::Began);
    frames(2);
    EXPECT_FLOAT_EQ(width(*sprite), 60) << "two frames after the touch-down";
    frames(1);
    EXPECT_GT(width(*sprite), 60);
    EXPECT_LT(width(*sprite), 78);
    // One growing frame has passed, so this makes 15, or 0.25 s at 60 frames a second, and 60 *
    // 1.3 = 78.
    frames(14);
    EXPECT_NEAR(width(*sprite), 78, 1e-3f) << "130 % after 0.25 s";
    touch(at, engine::TouchPhase::Ended);
    frames(3);
    EXPECT_LT(width(*sprite), 78);
    frames(15);
    EXPECT_NEAR(width(*sprite), 60, 1e-3f);
}

TEST_F(GuidePointSpriteTest, TheTouchSizeIsWorkedOutWithoutTheSpriteScaleFactor) {
    GuidePoint* guidePoint = addGuidePoint({0, 0, 0});
    guidePoint->gameObject().addComponent<ScaleGuidePointSprite>()->scale = 2;
    startLevel();
    GuidePointSprite* sprite = spriteOf(guidePoint);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(width(*sprite), 120);
    EXPECT_FLOAT_EQ(sprite->appliedRectScale, 2);
    touch(screenOf({0, 0, 0}), engine::TouchPhase::Began);
    frames(20);
    // Growth starts from the unscaled 60, not from 120, which would have given 156.
    EXPECT_NEAR(width(*sprite), 78, 1e-3f) << "the factor is lost after the first touch";
}

TEST_F(GuidePointSpriteTest, ADisabledGuidePointKeepsItsSpriteAndADeactivatedOneLosesIt) {
    GuidePoint* guidePoint = addGuidePoint({0, 0, 0});
    startLevel();
    GuidePointSprite* sprite = spriteOf(guidePoint);
    ASSERT_NE(sprite, nullptr);
    guidePoint->setEnabled(false);
    frames(2);
    ASSERT_TRUE(spriteOf(guidePoint));
    EXPECT_TRUE(imagesHidden(*sprite)) << "hidden while its guide point is off";
    guidePoint->setEnabled(true);
    frames(2);
    EXPECT_TRUE(imagesShown(*sprite));
    guidePoint->gameObject().setActive(false);
    frames(1);
    EXPECT_EQ(hud->destroyed, 1);
    EXPECT_FALSE(spriteOf(guidePoint));
}

TEST_F(GuidePointSpriteTest, AHiddenSpriteIsNeverMade) {
    GuidePoint* guidePoint = addGuidePoint({0, 0, 0});
    guidePoint->hideGuidePointSprite = true;
    startLevel();
    EXPECT_FALSE(spriteOf(guidePoint));
    // The guide point's handle alone would miss a sprite that was made but not linked to it, so
    // the canvas is searched too.
    std::vector<GuidePointSprite*> sprites;
    TransformUtils::findAll<GuidePointSprite>(hud->canvas, sprites, 3, true);
    EXPECT_TRUE(sprites.empty());
}

TEST_F(GuidePointSpriteTest, ASpriteWhoseGuidePointIsDestroyedHidesItsImages) {
    GuidePoint* guidePoint = addGuidePoint({0, 0, 0});
    startLevel();
    // A handle, unlike a raw pointer, can tell whether the sprite still exists after the frames
    // below.
    const engine::Handle<GuidePointSprite> sprite = spriteOf(guidePoint);
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(imagesShown(*sprite));
    // Destroys just the component; its game object stays active.
    engine::destroy(guidePoint);
    frames(3);
    ASSERT_TRUE(sprite) << "left for the HUD or the level to remove";
    EXPECT_TRUE(imagesHidden(*sprite));
}

}  // namespace
