/*
 * Checks the bubble that shows a speaker's text: line breaking, sizing, a picture within the text,
 * localisation and placement on screen. The fixture registers a template with known rectangles and
 * font size, and create() makes a fresh bubble from it under the scene's canvas. setMessage
 * settles text and size at once, whereas the picture and the position need a stepped frame.
 * Expected widths count half the font size for a character.
 */
#include "game/ui/TextSpeechBubbleSprite.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"
#include "tests/game/ui/BubbleTestScene.h"
#include "tests/game/ui/LocalizationTestTables.h"

namespace {

class TextSpeechBubbleSpriteTest : public ::testing::Test {
  protected:
    TextSpeechBubbleSpriteTest() {
        // The sizes here feed the expected numbers: the background's height of 120, the font size
        // 36 and the label's 1000 x 100 rectangle.
        scene.addTemplate("tests/ui/textBubble", [this](engine::GameObject& root) {
            engine::RectTransform::of(root).setSizeDelta({300, 200});
            auto* bubble = root.addComponent<TextSpeechBubbleSprite>();
            engine::Image& bg = uitest::image(root, "Background");
            bg.rectTransform().setSizeDelta({200, 120});
            bubble->bg = &bg;
            engine::GameObject& label = uitest::child(root, "Text");
            engine::RectTransform::of(label).setSizeDelta({1000, 100});
            auto* text = label.addComponent<engine::RichText>();
            text->fontSize = 36;
            text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
            bubble->tmpText = text;
            bubble->localizeStringEvent = label.addComponent<engine::LocalizedText>();
            engine::Image& emoji = uitest::image(root, "Emoji");
            emoji.gameObject().setActive(false);
            bubble->emojiImage = &emoji;
            bubble->hook = &uitest::image(root, "Hook");
        });
    }
    TextSpeechBubbleSprite& create() {
        auto* bubble = scene.instantiate("tests/ui/textBubble", &scene.canvasObject->transform())
                           .getComponent<TextSpeechBubbleSprite>();
        bubble->emojiImage->sprite = templatePicture.get();  // pictures are not cloned with a template
        return *bubble;
    }

    std::shared_ptr<engine::Sprite> templatePicture = std::make_shared<engine::Sprite>();
    uitest::BubbleTestScene scene;
    // Made after the scene, so the locales and tables go into its engine.
    uitest::LocalizationTestTables tables;
};

TEST_F(TextSpeechBubbleSpriteTest, ALongTextIsLaidOutOnTwoLinesAtFontSizeFortyAndSizesTheBubble) {
    TextSpeechBubbleSprite& bubble = create();
    bubble.setMessage(0, "aaaaa bbbbb cc dddddd");
    EXPECT_EQ(bubble.message, "aaaaa bbbbb\ncc dddddd");
    EXPECT_EQ(bubble.tmpText->text, "aaaaa bbbbb\ncc dddddd");
    EXPECT_EQ(bubble.tmpText->fontSize, 40);
    // The widest line is measured before the size changes: 11 characters at 36.
    const float preferred = 11 * 0.5f * 36;
    // The text is 198 wide: plus 75 gives a background of 273, plus 100 a bubble of 298. The
    // height is the template's 120 plus 150, and the hook may slide 298 / 2 - 100 = 49.
    EXPECT_FLOAT_EQ(bubble.bg->rectTransform().rect().width, preferred + 75);
    EXPECT_FLOAT_EQ(bubble.bg->rectTransform().rect().height, 120.f);
    EXPECT_FLOAT_EQ(bubble.bubbleSize.x, preferred + 100);
    EXPECT_FLOAT_EQ(bubble.bubbleSize.y, 120.f + 150);
    EXPECT_FLOAT_EQ(bubble.maxHookOffset, (preferred + 100) / 2 - 100);
}

TEST_F(TextSpeechBubbleSpriteTest, TheBreakGoesBeforeTheWordThatReachesHalfTheLength) {
    struct Case {
        const char* in;
        const char* out;
    };
    // "a bb cccccccccccc" has 17 characters, so the long word crosses the middle and goes down
    // whole, however uneven the lines. "hello world" with 11 characters stays on one line, and a
    // single word offers no place to break. Of two spaces, one stays on the first line and the
    // other becomes the break.
    for (Case c :
         {Case{"hello world", "hello world"}, Case{"aaaaa bbbbb cc dddddd", "aaaaa bbbbb\ncc dddddd"},
          Case{"a bb cccccccccccc", "a bb\ncccccccccccc"}, Case{"abcdefghijklmnop", "abcdefghijklmnop"},
          Case{"one two three four five six", "one two three\nfour five six"},
          Case{"two  spaces here", "two \nspaces here"}})
        EXPECT_EQ(TextSpeechBubbleSprite::breakIntoTwoLines(c.in), c.out) << c.in;
}

TEST_F(TextSpeechBubbleSpriteTest, WithoutAutomaticBreaksTheTextStaysOnOneLineAtItsSize) {
    TextSpeechBubbleSprite& bubble = create();
    // Also keeps the font size: 40 comes with the automatic layout, 36 is the template's.
    bubble.allowAutomaticLineBreak = false;
    bubble.setMessage(0, "aaaaa bbbbb cc dddddd");
    EXPECT_EQ(bubble.message, "aaaaa bbbbb cc dddddd");
    EXPECT_EQ(bubble.tmpText->fontSize, 36);
}

TEST_F(TextSpeechBubbleSpriteTest, AnEmojiNameLeavesRoomForThePictureWhichIsPlacedOverItAFrameLater) {
    TextSpeechBubbleSprite& bubble = create();
    bubble.allowAutomaticLineBreak = false;
    bubble.setMessage(0, "Give me #pizza now");
    EXPECT_EQ(bubble.message, "Give me " + std::string(9, ' ') + " now")
        << "the name and its # become nine spaces";
    EXPECT_FALSE(bubble.emojiImage->gameObject().activeSelf());

    scene.frames(1);
    ASSERT_TRUE(bubble.emojiImage->gameObject().activeSelf());
    scene.seconds(0.5f);  // fully come up
    // Character 10 (the third space), upper-left aligned in a 1000 x 100 rectangle centred on its pivot.
    const engine::Vector3 centreLocal{-500 + 10.5f * 18, 50 - 0.5f * 1.2f * 36, 0};
    // "Give me " takes indices 0 to 7 and the nine spaces 8 to 16, so index 10 is the third space.
    // A character is 18 wide, so x = -500 + 189 = -311. A line is 1.2 * 36 = 43.2 high, so y = 50
    // - 21.6 = 28.4.
    const engine::Vector3 expected = bubble.tmpText->transform().transformPoint(centreLocal);
    const engine::Vector3 placed = bubble.emojiImage->transform().position();
    EXPECT_NEAR(placed.x, expected.x, 1e-3f);
    EXPECT_NEAR(placed.y, expected.y, 1e-3f);
    EXPECT_EQ(bubble.emojiImage->sprite.get(), templatePicture.get()) << "the picture is the template's";
}

TEST_F(TextSpeechBubbleSpriteTest, AnUnknownEmojiNameKeepsTheTextAndLogsTheError) {
    TextSpeechBubbleSprite& bubble = create();
    bubble.setMessage(0, "Hi #nope");
    EXPECT_EQ(bubble.message, "Hi #nope");
    EXPECT_TRUE(
        scene.log().containsLevel(engine::LogLevel::Error, "ERROR! Smiley not found! nope Text: Hi #nope"));
    scene.frames(1);
    EXPECT_FALSE(bubble.emojiImage->gameObject().activeSelf());
}

TEST_F(TextSpeechBubbleSpriteTest, ALocalizedMessageReplacesTheFallbackAndFollowsTheLanguage) {
    TextSpeechBubbleSprite& bubble = create();
    bubble.setMessage(uitest::kGreeting, "Hi");
    EXPECT_TRUE(bubble.localizeStringEvent->enabled());
    EXPECT_EQ(bubble.message, "Hello\nthere!!!");
    // Changing the locale alone must reach the bubble: setMessage is not called again and no frame
    // is run.
    engine::LocalizationSettings::setSelectedLocale("fr");
    EXPECT_EQ(bubble.message, "Bonjour !");

    bubble.setMessage(0, "Plain");
    // The localised text has to be switched off, or a later change of language could overwrite the
    // plain message.
    EXPECT_FALSE(bubble.localizeStringEvent->enabled());
    EXPECT_EQ(bubble.message, "Plain");
}

TEST_F(TextSpeechBubbleSpriteTest, ABubbleIsKeptOnScreenWithItsHookSlidingTowardsTheSpeaker) {
    struct Case {
        // World position; one unit makes 100 canvas units here, so x = -5 lies on the left edge at
        // -500.
        engine::Vector3 speaker;
        // For x = -3.6 the speaker is at -360 but the bubble may go no further than -351, so the
        // hook makes up the missing -9. At x = -5 it would need -149 and is held at -49. At (1, 2)
        // the bubble fits and the hook stays centred.
        float x, y, hook;
    };
    // The bubble is 298 x 270 ("aaaaa bbbbb cc dddddd" at 36): 149 either side, hook at most 49 off centre.
    for (Case c : {Case{{-5, 0, 10}, -500 + 149, 0, -49}, Case{{5, 0, 10}, 500 - 149, 0, 49},
                   Case{{0, 10, 10}, 0, 1000 - 135, 0}, Case{{0, -10, 10}, 0, -1000 + 135, 0},
                   Case{{-3.6f, 0, 10}, -360 + 9, 0, -9}, Case{{1, 2, 10}, 100, 200, 0}}) {
        TextSpeechBubbleSprite& bubble = create();
        bubble.setMessage(0, "aaaaa bbbbb cc dddddd");
        bubble.followedTransform = &scene.speaker(c.speaker);
        scene.frames(1);
        EXPECT_NEAR(bubble.rectTransform->anchoredPosition().x, c.x, 1e-2f)
            << c.speaker.x << ", " << c.speaker.y;
        EXPECT_NEAR(bubble.rectTransform->anchoredPosition().y, c.y, 1e-2f)
            << c.speaker.x << ", " << c.speaker.y;
        EXPECT_NEAR(bubble.hook->rectTransform().anchoredPosition().x, c.hook, 1e-2f) << c.speaker.x;
        engine::destroy(&bubble.gameObject());
    }
}

}  // namespace
