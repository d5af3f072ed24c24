/*
 * Checks how a title binds its string reference to a label or to the labels below a button. Each
 * test makes labels that show "Old" beside a localized text component, calls setTitle and compares
 * the text at once, without running a frame. A text that is still "Old" therefore means that the
 * title did not touch that label. The entries come from the test tables, in the default locale
 * English.
 */
#include "game/ui/LocalizedTitle.h"

#include <gtest/gtest.h>

#include "engine/localization/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/game/ui/LocalizationTestTables.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

class LocalizedTitleTest : public ::testing::Test {
  protected:
    // A label with a localize-text component, showing "Old".
    engine::Text& label(const char* name, engine::GameObject* parent = nullptr) {
        // With a parent the label becomes its child, which the button test needs; otherwise it
        // stands alone in the scene.
        engine::GameObject* object =
            parent ? &uitest::child(*parent, name) : engine::GameObject::create(name);
        engine::Text* text = object->addComponent<engine::Text>();
        text->text = "Old";
        object->addComponent<engine::LocalizedText>();
        return *text;
    }
    engine::LocalizedText& localizedOf(engine::Text& text) {
        return *text.getComponent<engine::LocalizedText>();
    }

    uitest::UiTestScene scene;
    // Made after the scene, so the locales and tables go into its engine.
    uitest::LocalizationTestTables tables;
};

TEST_F(LocalizedTitleTest, ATitleWithoutAnEntryDisablesTheLocalizedTextAndLeavesTheTextAlone) {
    LocalizedTitle title;
    engine::Text& text = label("Title");
    title.setTitle(&text);
    EXPECT_TRUE(title.isEmpty());
    // Switching the component off keeps it from writing over a label that has no entry to show.
    EXPECT_FALSE(localizedOf(text).enabled());
    EXPECT_EQ(text.text, "Old");
}

TEST_F(LocalizedTitleTest, ATitleWithAnEntryHandsItToTheLocalizedTextAndEnablesIt) {
    LocalizedTitle title;
    title.localizedTitle = engine::LocalizedString("Levels", uitest::kGreeting);
    engine::Text& text = label("Title");
    // Switched off first, so that the check below proves that setTitle switches it on.
    localizedOf(text).setEnabled(false);
    title.setTitle(&text);
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(localizedOf(text).enabled());
    EXPECT_EQ(text.text, "Hello there!!!");
}

TEST_F(LocalizedTitleTest, AUiTitleReadsTheUiTableWhateverItsReferenceNames) {
    UILocalizedTitle title;
    // The entry kPlay is registered only in "UI", so "Play" can appear only if the table named in
    // the reference, "Levels", is ignored.
    title.localizedTitle = engine::LocalizedString("Levels", uitest::kPlay);
    engine::Text& text = label("Title");
    title.setTitle(&text);
    EXPECT_EQ(title.getTableReference(), "UI");
    EXPECT_EQ(text.text, "Play");
}

// The entry number is valid here; the missing table name alone causes the fallback and the error.
TEST_F(LocalizedTitleTest, AReferenceWithoutATableFallsBackToLevelsWithAnError) {
    LocalizedTitle title;
    title.localizedTitle = engine::LocalizedString("", uitest::kGreeting);
    EXPECT_EQ(title.getTableReference(), "Levels");
    EXPECT_TRUE(scene.log().containsLevel(engine::LogLevel::Error, "Unable to fine table reference name"));
}

TEST_F(LocalizedTitleTest, ATitleOnAButtonBindsEveryActiveLabelBelowIt) {
    engine::GameObject* object = engine::GameObject::create("Button");
    engine::Button* button = object->addComponent<engine::Button>();
    engine::Text& first = label("First", object);
    // This label is two levels below the button, so the search has to go deeper than the direct
    // children.
    engine::Text& second = label("Second", &uitest::child(*object, "Inner"));
    engine::Text& hidden = label("Hidden", object);
    // Deactivated before setTitle runs, since the title binds only the labels that are active at
    // that moment.
    hidden.gameObject().setActive(false);

    UILocalizedTitle title;
    title.localizedTitle = engine::LocalizedString("UI", uitest::kPlay);
    title.setTitle(button);
    EXPECT_EQ(first.text, "Play");
    EXPECT_EQ(second.text, "Play");
    EXPECT_EQ(hidden.text, "Old");
}

}  // namespace
