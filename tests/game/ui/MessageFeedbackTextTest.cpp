/*
 * Checks the label that displays a feedback's message, as plain text or through a string table,
 * and that follows the feedback's visibility. The fixture wires a feedback below a level to an
 * inactive label; a test then changes the feedback, activates the label and runs frames so that
 * the display can pick the state up. Changes of visibility reach the text a frame later, which is
 * why each one is followed by a frame before the check.
 */
#include "game/ui/MessageFeedbackText.h"

#include <gtest/gtest.h>

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"
#include "game/core/Level.h"
#include "game/ui/MessageFeedback.h"
#include "tests/game/ui/LocalizationTestTables.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

class MessageFeedbackTextTest : public ::testing::Test {
  protected:
    MessageFeedbackTextTest() {
        engine::GameObject* levelObject = engine::GameObject::create("Level");
        levelObject->addComponent<Level>();
        feedback = engine::GameObject::create("Feedback", &levelObject->transform())
                       ->addComponent<MessageFeedback>();
        feedback->message = "Pick them up";
        // Made inactive so that the three references below are set before the display starts and
        // reads them.
        engine::GameObject* labelObject = engine::GameObject::createInactive("Label");
        text = labelObject->addComponent<engine::Text>();
        localized = labelObject->addComponent<engine::LocalizedText>();
        display = labelObject->addComponent<MessageFeedbackText>();
        display->messageFeedback = feedback;
        display->text = text;
        display->localizeStringEvent = localized;
    }

    uitest::UiTestScene scene;
    // Made after the scene, so the locales and tables go into its engine.
    uitest::LocalizationTestTables tables;
    MessageFeedback* feedback = nullptr;
    engine::Text* text = nullptr;
    engine::LocalizedText* localized = nullptr;
    MessageFeedbackText* display = nullptr;
};

TEST_F(MessageFeedbackTextTest, WithoutAnEntryTheMessageShowsAsPlainText) {
    display->gameObject().setActive(true);
    scene.frames(1);
    EXPECT_EQ(text->text, "Pick them up");
    // The localized component is switched off, so it cannot replace the plain message.
    EXPECT_FALSE(localized->enabled());
}

TEST_F(MessageFeedbackTextTest, WithAnEntryTheLevelsTextShows) {
    // Set before the label is activated, so the display finds the entry when it starts.
    feedback->setLocalizedString("Levels", uitest::kGreeting);
    display->gameObject().setActive(true);
    scene.frames(1);
    EXPECT_TRUE(localized->enabled());
    EXPECT_EQ(text->text, "Hello there!!!");
}

TEST_F(MessageFeedbackTextTest, TheTextIsShownWhileTheFeedbackIsVisible) {
    display->gameObject().setActive(true);
    scene.frames(1);
    feedback->setVisible(true);
    scene.frames(1);
    EXPECT_TRUE(text->enabled());
    // A false argument must leave the feedback visible; only the true one below hides it.
    feedback->makeInvisibleIfTrue(false);
    scene.frames(1);
    EXPECT_TRUE(text->enabled());
    feedback->makeInvisibleIfTrue(true);
    scene.frames(1);
    EXPECT_FALSE(text->enabled());
}

TEST_F(MessageFeedbackTextTest, AFeedbackThatHidesOnDisableTurnsInvisible) {
    feedback->setVisible(true);
    feedback->hideOnDisable = true;
    // The flag takes effect within this call: visible is read straight after it, with no frame in
    // between.
    feedback->setEnabled(false);
    EXPECT_FALSE(feedback->visible);
    // Hiding does not clear the message, which stays available as the fallback text.
    EXPECT_EQ(feedback->getLocalizationFallbackString(), "Pick them up");
}

}  // namespace
