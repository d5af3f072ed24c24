/*
 * Checks that the option's text holder reads its fallback from the label beside it and passes a
 * localization reference to the neighbouring localized text. The holder finds both on its own
 * object, so they are added before it.
 */
#include "game/ui/UISelectionBoxButtonText.h"

#include <gtest/gtest.h>

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"
#include "tests/game/ui/LocalizationTestTables.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

TEST(UISelectionBoxButtonTextTest, ItHoldsTheLabelsTextAndItsLocalizedTextsReference) {
    uitest::UiTestScene scene;
    // Made after the scene, so the locales and tables go into its engine.
    uitest::LocalizationTestTables tables;
    engine::GameObject* object = engine::GameObject::create("Option");
    engine::Text* text = object->addComponent<engine::Text>();
    text->text = "Option A";
    engine::LocalizedText* localized = object->addComponent<engine::LocalizedText>();
    // Disabled so that it does not replace the label's text; the last two checks depend on this.
    localized->setEnabled(false);
    auto* holder = object->addComponent<UISelectionBoxButtonText>();

    EXPECT_EQ(holder->getLocalizationFallbackString(), "Option A");
    // Zero is the key id of a reference that has not been set.
    EXPECT_EQ(holder->getLocalizedStringKeyId(), 0);
    holder->setLocalizedString("UI", uitest::kPlay);
    EXPECT_EQ(holder->getLocalizedStringKeyId(), uitest::kPlay);
    EXPECT_EQ(holder->getLocalizedString().tableReference, "UI");
    EXPECT_FALSE(localized->enabled()) << "the reference is given without enabling the component";
    EXPECT_EQ(text->text, "Option A");
}

}  // namespace
