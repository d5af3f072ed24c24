/*
 * Checks how a message picks its string table, how its text reaches a label or a localized
 * component, and that the localization tool hooks leave a scene as it was. Each test builds its
 * objects in the fixture's engine and reads the outcome back from the label, the component or the
 * captured log. No string tables are registered, so the tests compare references and fallback
 * texts, not resolved strings.
 */
#include "game/ui/LocalizedMessage.h"

#include <gtest/gtest.h>

#include "engine/localization/localized_text.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/LocalizationUtils.h"

namespace {

// The log capture is declared before the engine, so it is constructed first and destroyed last and
// covers the engine's whole life.
class LocalizedMessageTest : public ::testing::Test {
  protected:
    engine::LogCapture log;
    engine::Engine engine;
};

// A reference needs both a table name and a non-zero entry. ("UI", 0) and ("", 7) each lack one
// half, and both give "Levels" with the error, just like an empty reference.
TEST_F(LocalizedMessageTest, TheTableReferenceFallsBackToLevelsWithTheLoggedError) {
    struct Case {
        engine::LocalizedString reference;
        std::string table;
        bool logged;
    };
    const Case cases[] = {
        {engine::LocalizedString("UI", 7), "UI", false},
        {engine::LocalizedString(), "Levels", true},
        {engine::LocalizedString("UI", 0), "Levels", true},
        {engine::LocalizedString("", 7), "Levels", true},
    };
    for (const Case& c : cases) {
        // Without this, the third row could pass on the error that the second one logged.
        log.clear();
        LocalizedMessage message;
        message.localizedMessage = c.reference;
        EXPECT_EQ(message.getTableReference(), c.table);
        EXPECT_EQ(log.containsLevel(engine::LogLevel::Error, "Unable to fine table reference name"), c.logged)
            << c.table;
    }
}

TEST_F(LocalizedMessageTest, SetMessageShowsTheFallbackAndThenTheLocalizedString) {
    engine::GameObject* root = engine::GameObject::create("Hint");
    auto* label = root->addComponent<engine::Text>();
    // The label is on the root and the localized component on a child, while setMessage gets only
    // the root's transform and has to find both.
    auto* localized =
        engine::GameObject::create("Localized", &root->transform())->addComponent<engine::LocalizedText>();
    localized->writeToText = false;

    LocalizedMessage message;
    message.message = "Drag to move";
    message.setMessage(&root->transform());
    EXPECT_EQ(label->text, "Drag to move");

    // The same message is set again, now with a complete reference, so the entry goes to the
    // localized component.
    message.localizedMessage = engine::LocalizedString("UI", 42);
    message.setMessage(&root->transform());
    EXPECT_EQ(localized->stringReference().tableEntryReference, 42);
}

TEST_F(LocalizedMessageTest, TheLocalizationToolHooksDoNothingInTheGame) {
    engine::GameObject* root = engine::GameObject::create("Root");
    auto* label = root->addComponent<engine::Text>();
    label->text = "kept";
    LocalizationUtils::identifyLocalizableComponents(&root->transform(), true, true);
    LocalizationUtils::identifyIgnoredLocalization(&root->transform());
    EXPECT_FALSE(LocalizationUtils::identifyLocalizableComponent(nullptr, true, root));
    EXPECT_EQ(label->text, "kept");
}

}  // namespace
