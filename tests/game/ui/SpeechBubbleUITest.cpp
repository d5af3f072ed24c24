/*
 * Checks how SpeechBubbleUI creates, refreshes and removes the bubbles of several speakers. The
 * fixture registers small templates built in code and gives them to a host; a test calls the host,
 * runs frames and then searches the scene for the bubble components. A bubble is tied to its
 * speaker by followedTransform, and removing and refreshing pick bubbles by that speaker. Hiding
 * is animated, so the removal tests depend on how much time passes between the calls.
 */
#include "game/ui/SpeechBubbleUI.h"

#include <gtest/gtest.h>

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/SpriteSpeechBubbleSprite.h"
#include "game/ui/TextSpeechBubbleSprite.h"
#include "tests/game/ui/BubbleTestScene.h"
#include "tests/game/ui/LocalizationTestTables.h"

namespace {

// Sets up one host with a template for each of the three bubble kinds. The templates are
// registered under their paths before the host gets Template references to the same paths.
class SpeechBubbleUITest : public ::testing::Test {
  protected:
    SpeechBubbleUITest() {
        scene.addTemplate("tests/ui/hostEmoji", [](engine::GameObject& root) {
            // The result is dropped; the call is made for its effect on the root, before the
            // bubble component is added.
            engine::RectTransform::of(root);
            root.addComponent<EmojiSpeechBubbleSprite>();
        });
        scene.addTemplate("tests/ui/hostText", [](engine::GameObject& root) {
            engine::RectTransform::of(root);
            auto* bubble = root.addComponent<TextSpeechBubbleSprite>();
            // The text bubble works on a separate label, so the template has to wire both label
            // components into the bubble's fields itself.
            engine::GameObject& label = uitest::child(root, "Text");
            bubble->tmpText = label.addComponent<engine::RichText>();
            bubble->localizeStringEvent = label.addComponent<engine::LocalizedText>();
        });
        scene.addTemplate("tests/ui/hostSprite", [](engine::GameObject& root) {
            engine::RectTransform::of(root);
            root.addComponent<SpriteSpeechBubbleSprite>();
        });
        engine::GameObject& hostObject = uitest::child(*scene.canvasObject, "Bubbles");
        host = hostObject.addComponent<SpeechBubbleUI>();
        host->emojiSpeechBubbleSpritePrefab = SpeechBubbleUI::Template("tests/ui/hostEmoji");
        host->textSpeechBubbleSpritePrefab = SpeechBubbleUI::Template("tests/ui/hostText");
        host->spriteSpeechBubbleSpritePrefab = SpeechBubbleUI::Template("tests/ui/hostSprite");
        // Bubbles are created at the position of this object, and the offset of 30 and 40 makes it
        // possible to tell that from a default position at zero.
        engine::GameObject& reference = uitest::child(hostObject, "Reference");
        reference.transform().setLocalPosition({30, 40, 0});
        host->speechBubbleReferenceTransform = &reference.transform();
    }
    template <class T>
    std::vector<T*> bubbles() {
        return engine::findObjectsOfType<T>();
    }

    uitest::BubbleTestScene scene;
    // Made after the scene, so the locales and tables go into its engine.
    uitest::LocalizationTestTables tables;
    SpeechBubbleUI* host = nullptr;
};

TEST_F(SpeechBubbleUITest, BubblesAreMadeAtTheReferenceBesideItFollowingTheirSpeaker) {
    engine::Transform& speaker = scene.speaker({1, 2, 10});
    host->addEmojiSpeechBubble(&speaker, EmojiType::Sleep, nullptr);
    host->addTextSpeechBubble(&speaker, 0, "Hi there", scene.camera, false);
    // The 10 and 20 are the width and the height; they differ so that swapping them would show in
    // the height check at the end.
    host->addSpriteSpeechBubble(&speaker, std::make_shared<engine::Sprite>(), 10, 20, engine::Color::red(),
                                nullptr);

    ASSERT_EQ(bubbles<EmojiSpeechBubbleSprite>().size(), 1u);
    EmojiSpeechBubbleSprite* emoji = bubbles<EmojiSpeechBubbleSprite>()[0];
    EXPECT_EQ(emoji->emojiType, EmojiType::Sleep);
    EXPECT_EQ(emoji->followedTransform.get(), &speaker);
    // The new bubble is a sibling of the reference object, not its child, and takes over its local
    // position, hence the x of 30.
    EXPECT_EQ(emoji->transform().parent(), host->speechBubbleReferenceTransform->parent());
    EXPECT_FLOAT_EQ(emoji->transform().localPosition().x, 30.f);

    ASSERT_EQ(bubbles<TextSpeechBubbleSprite>().size(), 1u);
    TextSpeechBubbleSprite* text = bubbles<TextSpeechBubbleSprite>()[0];
    EXPECT_EQ(text->message, "Hi there");
    EXPECT_FALSE(text->allowAutomaticLineBreak);
    EXPECT_EQ(text->optionalCamera.get(), scene.camera);

    ASSERT_EQ(bubbles<SpriteSpeechBubbleSprite>().size(), 1u);
    EXPECT_FLOAT_EQ(bubbles<SpriteSpeechBubbleSprite>()[0]->height, 20.f);
}

TEST_F(SpeechBubbleUITest, RemovingHidesEveryBubbleOfThatSpeakerWithAShrinkThenDestroysIt) {
    engine::Transform& speaker = scene.speaker({0, 0, 10});
    engine::Transform& other = scene.speaker({1, 0, 10});
    host->addEmojiSpeechBubble(&speaker, EmojiType::Happy, nullptr);
    host->addTextSpeechBubble(&speaker, 0, "Hello", nullptr, true);
    host->addEmojiSpeechBubble(&other, EmojiType::Angry, nullptr);
    scene.seconds(0.5f);

    // This speaker has just been made and has no bubble, so the call must match nothing. The half
    // second that follows is longer than the quick hiding takes, so a bubble removed by mistake
    // would be gone from the count of three.
    host->removeSpeechBubble(&scene.speaker({5, 5, 10}), true);
    scene.seconds(0.5f);
    EXPECT_EQ(engine::findObjectsOfType<OverheadSpeechSprite>().size(), 3u) << "nobody follows that one";

    host->removeSpeechBubble(&speaker, true);
    scene.frames(2);
    EmojiSpeechBubbleSprite* shrinking = nullptr;
    // Two emoji bubbles exist, so the one being hidden is found by its speaker. Finding it two
    // frames after the removal shows that it shrinks first instead of vanishing at once.
    for (auto* b : bubbles<EmojiSpeechBubbleSprite>())
        if (b->followedTransform.get() == &speaker) shrinking = b;
    ASSERT_NE(shrinking, nullptr);
    EXPECT_LT(shrinking->transform().localScale().x, 1.f);
    scene.seconds(0.25f);
    // OverheadSpeechSprite matches the emoji and the text bubbles alike. Of the three made, both
    // of this speaker's are gone, which leaves the other speaker's one.
    ASSERT_EQ(engine::findObjectsOfType<OverheadSpeechSprite>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<OverheadSpeechSprite>()[0]->followedTransform.get(), &other);
}

TEST_F(SpeechBubbleUITest, TheSlowHidingTakesASecond) {
    engine::Transform& speaker = scene.speaker({0, 0, 10});
    host->addEmojiSpeechBubble(&speaker, EmojiType::Happy, nullptr);
    scene.seconds(0.5f);
    // With false the hiding is slow: the bubble is still there after 0.9 s and gone after 0.9 +
    // 0.125 = 1.025 s.
    host->removeSpeechBubble(&speaker, false);
    scene.seconds(0.9f);
    EXPECT_EQ(bubbles<EmojiSpeechBubbleSprite>().size(), 1u);
    scene.seconds(0.125f);
    EXPECT_TRUE(bubbles<EmojiSpeechBubbleSprite>().empty());
}

TEST_F(SpeechBubbleUITest, RefreshingChangesTheMessageOfTheSpeakersTextBubblesOnly) {
    engine::Transform& speaker = scene.speaker({0, 0, 10});
    engine::Transform& other = scene.speaker({1, 0, 10});
    host->addTextSpeechBubble(&speaker, 0, "One", nullptr, true);
    host->addTextSpeechBubble(&other, 0, "Two", nullptr, true);
    host->refreshTextSpeechBubble(&speaker, uitest::kPlay, "Three");
    // Both bubbles are checked in one pass: the refreshed speaker's must read Three, and the other
    // must keep Two.
    for (TextSpeechBubbleSprite* b : bubbles<TextSpeechBubbleSprite>())
        EXPECT_EQ(b->message, b->followedTransform.get() == &speaker ? "Three" : "Two");
}

}  // namespace
