/*
 * Checks a speech bubble whose bar follows a progress provider and whose title comes from a
 * message id with a fallback text. The fixture builds the bubble inactive, connects its parts and
 * then activates it, so that it wakes with its fields set. The tests either change the provider's
 * value, run a frame and measure the fill, or call setMessage and read the text back.
 */
#include "game/ui/ProgressBarSpeechBubbleSprite.h"

#include <gtest/gtest.h>

#include "engine/localization/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ProgressProvider.h"
#include "tests/game/ui/BubbleTestScene.h"
#include "tests/game/ui/LocalizationTestTables.h"

namespace {

// Reports whatever the test wrote to value, without clamping, so values outside 0 to 1 reach the
// bubble as they are.
class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    float value = 0;
    float getProgress() override { return value; }
    void initialize() override {}
};

class ProgressBarSpeechBubbleSpriteTest : public ::testing::Test {
  protected:
    ProgressBarSpeechBubbleSpriteTest() {
        engine::GameObject* object =
            engine::GameObject::createInactive("Bubble", &scene.canvasObject->transform());
        engine::RectTransform::of(*object);
        bubble = object->addComponent<ProgressBarSpeechBubbleSprite>();
        engine::GameObject& container = uitest::child(*object, "Bar");
        engine::RectTransform::of(container).setSizeDelta({200, 20});
        engine::Image& fill = uitest::image(container, "Fill");
        // Stretched over the container with no size of its own, the fill starts 200 wide, the
        // width the bubble is expected to record as progressBarWidth.
        fill.rectTransform().setAnchors({0, 0}, {1, 1});
        fill.rectTransform().setSizeDelta({0, 0});
        bubble->progressBarFill = &fill.rectTransform();
        engine::GameObject& title = uitest::child(*object, "Title");
        bubble->text = title.addComponent<engine::Text>();
        bubble->localizeStringEvent = title.addComponent<engine::LocalizedText>();
        bubble->color = {0, 1, 0, 1};
        provider = engine::GameObject::create("Provider")->addComponent<FixedProgress>();
        bubble->progressProvider = provider;
        object->setActive(true);
    }
    float fillWidth() { return bubble->progressBarFill->rect().width; }

    uitest::BubbleTestScene scene;
    // Made after the scene, so the locales and tables go into its engine.
    uitest::LocalizationTestTables tables;
    ProgressBarSpeechBubbleSprite* bubble = nullptr;
    FixedProgress* provider = nullptr;
};

TEST_F(ProgressBarSpeechBubbleSpriteTest, TheFillShrinksAsTheProgressGrowsClampedToTheBar) {
    EXPECT_FLOAT_EQ(bubble->progressBarWidth, 200.f);
    struct Case {
        float progress, width;
    };
    // The width is 200 * (1 - progress) with the progress held to 0..1: 0.25 leaves 150, -0.5
    // counts as 0 and leaves 200, 1.5 counts as 1 and leaves nothing.
    for (Case c : {Case{0, 200}, Case{0.25f, 150}, Case{1, 0}, Case{-0.5f, 200}, Case{1.5f, 0}}) {
        provider->value = c.progress;
        scene.frames(1);
        EXPECT_NEAR(fillWidth(), c.width, 1e-3f) << c.progress;
        // The top edge stays where it was; the shrinking is in width.
        EXPECT_FLOAT_EQ(bubble->progressBarFill->offsetMax().y, 0.f);
    }
    EXPECT_EQ(bubble->progressBarFill->getComponent<engine::Image>()->color(), bubble->color);
}

TEST_F(ProgressBarSpeechBubbleSpriteTest, TheTitleIsTheFallbackOrTheLocalizedEntry) {
    // Id 0 selects no entry, so the fallback goes straight into the text and the localizing
    // component ends up disabled.
    bubble->setMessage(0, "Fill it");
    EXPECT_EQ(bubble->text->text, "Fill it");
    EXPECT_FALSE(bubble->localizeStringEvent->enabled());

    // The same fallback is passed again, to show that an entry found in the tables wins over it.
    bubble->setMessage(uitest::kGreeting, "Fill it");
    EXPECT_EQ(bubble->title, "Hello there!!!");
    EXPECT_EQ(bubble->text->text, "Hello there!!!");
}

}  // namespace
