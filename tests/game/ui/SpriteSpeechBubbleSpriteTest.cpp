/*
 * Runs a sprite bubble with a background, a picture and a tail for one frame and checks how its
 * size and colour are spread over the three images.
 */
#include "game/ui/SpriteSpeechBubbleSprite.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/image.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

TEST(SpriteSpeechBubbleSpriteTest, ThePictureGetsItsSizeAndTheTintedBackgroundFiftyMore) {
    uitest::BubbleTestScene scene;
    engine::GameObject& object = uitest::child(*scene.canvasObject, "Bubble");
    auto* bubble = object.addComponent<SpriteSpeechBubbleSprite>();
    bubble->bg = &uitest::image(object, "Background");
    bubble->fg = &uitest::image(object, "Picture");
    bubble->tail = &uitest::image(object, "Tail");
    bubble->sprite = std::make_shared<engine::Sprite>();
    // The values are set before the first frame, in which the bubble applies them to its images.
    bubble->width = 120;
    bubble->height = 80;
    bubble->color = {0.5f, 0.25f, 1, 1};
    scene.frames(1);

    EXPECT_EQ(bubble->fg->sprite.get(), bubble->sprite.get());
    EXPECT_FLOAT_EQ(bubble->fg->rectTransform().rect().width, 120.f);
    EXPECT_FLOAT_EQ(bubble->fg->rectTransform().rect().height, 80.f);
    // The background is 50 larger in each direction: 120 + 50 = 170 and 80 + 50 = 130.
    EXPECT_FLOAT_EQ(bubble->bg->rectTransform().rect().width, 170.f);
    EXPECT_FLOAT_EQ(bubble->bg->rectTransform().rect().height, 130.f);
    EXPECT_EQ(bubble->bg->color(), bubble->color);
    EXPECT_EQ(bubble->tail->color(), bubble->color);
    // The picture stays white, so the tint does not change its own colours.
    EXPECT_EQ(bubble->fg->color(), engine::Color::white());
}

}  // namespace
