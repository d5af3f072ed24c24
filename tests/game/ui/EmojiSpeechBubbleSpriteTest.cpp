/*
 * Checks the bubble that shows an emoji picture: which picture it picks, how it animates in and
 * how it follows a speaker. The template is registered once per fixture, and create() instantiates
 * it under the root canvas and sets the emoji before the first frame, when the picture is chosen.
 * Positions are worked out from the camera and screen set up by BubbleTestScene.
 */
#include "game/ui/EmojiSpeechBubbleSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

class EmojiSpeechBubbleSpriteTest : public ::testing::Test {
  protected:
    EmojiSpeechBubbleSpriteTest() {
        for (int i = 0; i < 3; ++i)
            pictures.push_back(std::make_shared<engine::Sprite>());
        scene.addTemplate("tests/ui/emojiBubble", [this](engine::GameObject& root) {
            // A resting scale other than 1 shows that the animation ends at the template's own
            // scale.
            root.transform().setLocalScale({1.5f, 1.5f, 1.5f});
            auto* bubble = root.addComponent<EmojiSpeechBubbleSprite>();
            bubble->emojiImage = &uitest::image(root, "Emoji");
            bubble->emojiSprites = pictures;
            engine::RectTransform& circle = engine::RectTransform::of(uitest::child(root, "Circle"));
            circle.setAnchoredPosition({0, 20});
            bubble->circle = &circle;
        });
    }
    EmojiSpeechBubbleSprite& create(EmojiType type) {
        auto* bubble = scene.instantiate("tests/ui/emojiBubble", &scene.canvasObject->transform())
                           .getComponent<EmojiSpeechBubbleSprite>();
        // The type is the index into emojiSprites: Hearts gives pictures[2], while Warning lies
        // beyond the three pictures and leaves the sprite alone.
        bubble->emojiType = type;
        bubble->emojiImage->sprite = templatePicture.get();  // pictures are not cloned with a template
        return *bubble;
    }

    std::shared_ptr<engine::Sprite> templatePicture = std::make_shared<engine::Sprite>();
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    // Declared last, so it is destroyed first, while the pictures its template builder reads still
    // exist.
    uitest::BubbleTestScene scene;
};

TEST_F(EmojiSpeechBubbleSpriteTest, TheBubbleShowsThePictureOfItsEmoji) {
    EmojiSpeechBubbleSprite& bubble = create(EmojiType::Hearts);
    scene.frames(1);
    EXPECT_EQ(bubble.emojiImage->sprite.get(), pictures[2].get());
}

TEST_F(EmojiSpeechBubbleSpriteTest, AnEmojiWithoutAPictureInTheListKeepsTheTemplatesPicture) {
    EmojiSpeechBubbleSprite& bubble = create(EmojiType::Warning);
    scene.frames(1);
    EXPECT_EQ(bubble.emojiImage->sprite.get(), templatePicture.get());
}

TEST_F(EmojiSpeechBubbleSpriteTest, ItComesUpWithAScaleAnimationAndItsCircleDropsIn) {
    EmojiSpeechBubbleSprite& bubble = create(EmojiType::Happy);
    scene.frames(1);
    EXPECT_LT(bubble.transform().localScale().x, 1.5f);
    EXPECT_GT(bubble.circle->anchoredPosition().y, 20.f);
    // The scale has settled by about 0.35 s, but the circle takes longer and is checked at about
    // 1.05 s.
    scene.seconds(0.35f);
    EXPECT_NEAR(bubble.transform().localScale().x, 1.5f, 1e-3f);
    scene.seconds(0.7f);
    EXPECT_NEAR(bubble.circle->anchoredPosition().y, 20.f, 1e-3f);
}

TEST_F(EmojiSpeechBubbleSpriteTest, ItFollowsItsSpeakerThroughTheCamera) {
    EmojiSpeechBubbleSprite& bubble = create(EmojiType::Happy);
    engine::Transform& speaker = scene.speaker({1, 2, 10});
    bubble.followedTransform = &speaker;
    bubble.followedPositionOffset = {1, 0, 0};
    scene.frames(1);
    // Speaker plus offset is (2, 2, 10), seen at viewport (0.7, 0.6). From the screen centre that
    // is 0.2 * 1000 = 200 across and 0.1 * 2000 = 200 up.
    EXPECT_NEAR(bubble.rectTransform->anchoredPosition().x, 200.f, 1e-2f);
    EXPECT_NEAR(bubble.rectTransform->anchoredPosition().y, 200.f, 1e-2f);

    speaker.setPosition({0, -2, 10});
    scene.frames(1);
    // Now (1, -2, 10), at viewport (0.6, 0.4), which gives 100 and -200.
    EXPECT_NEAR(bubble.rectTransform->anchoredPosition().x, 100.f, 1e-2f);
    EXPECT_NEAR(bubble.rectTransform->anchoredPosition().y, -200.f, 1e-2f);

    engine::destroy(&speaker.gameObject());
    scene.frames(2);
    EXPECT_NEAR(bubble.rectTransform->anchoredPosition().x, 100.f, 1e-2f) << "stays where it was last placed";
}

}  // namespace
