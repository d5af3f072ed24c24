/*
 * Runs the language screen and the language icon against two hand-built models, English and
 * French. The fixture registers one screen template, and both tests reach the screen by that path:
 * one instantiates it directly, the other gets it from a click on the icon. Tests step the scene
 * by hand, so starting, hiding and destruction are checked at chosen moments.
 */
#include "game/ui/LanguageUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/ui/LanguageIconButton.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/SettingsDialogUI.h"
#include "tests/game/ui/LocalizationTestTables.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

class LanguageUITest : public ::testing::Test {
  protected:
    LanguageUITest() {
        english->setName("english");
        english->locale = "en";
        english->image = std::make_shared<engine::Sprite>();
        french->setName("french");
        french->locale = "fr";
        french->image = std::make_shared<engine::Sprite>();
        // The builder hands the screen raw pointers to models the fixture owns, so they must stay
        // alive as long as a screen uses them.
        scene.addTemplate("tests/ui/languageScreen", [this](engine::GameObject& root) {
            root.addComponent<engine::Canvas>();
            root.addComponent<LanguageUI>()->languageModels = {english.get(), french.get()};
            uitest::image(root, "Background");
        });
    }

    uitest::UiTestScene scene;
    // Made after the scene, so the locales and tables go into its engine.
    uitest::LocalizationTestTables tables;
    std::unique_ptr<LanguageModel> english = std::make_unique<LanguageModel>();
    std::unique_ptr<LanguageModel> french = std::make_unique<LanguageModel>();
};

TEST_F(LanguageUITest, LeavingTheLanguageScreenAlsoClosesTheSettingsDialog) {
    engine::GameObject* dialogObject = engine::GameObject::create("Settings");
    SettingsDialogUI* dialog = dialogObject->addComponent<SettingsDialogUI>();
    // The handles turn false once their components are destroyed, so they can still be asked after
    // the hide, when the raw pointers no longer may be used.
    engine::Handle<SettingsDialogUI> dialogHandle(dialog);
    LanguageUI& screen = *scene.instantiate("tests/ui/languageScreen").getComponent<LanguageUI>();
    engine::Handle<LanguageUI> screenHandle(&screen);
    scene.frames(1);

    screen.hideAndDestroy();
    // Input goes off at once on both, while the objects last until the hide duration has passed.
    EXPECT_FALSE(screen.inputEnabled);
    EXPECT_FALSE(dialog->inputEnabled);
    scene.seconds(UIManager::kDefaultHideDuration);
    EXPECT_FALSE(screenHandle);
    EXPECT_FALSE(dialogHandle);
}

TEST_F(LanguageUITest, TheLanguageIconShowsTheSelectedLanguagesFlagAndOpensTheScreen) {
    engine::LocalizationSettings::setSelectedLocale("fr");
    engine::GameObject* object = engine::GameObject::create("Language Icon");
    LanguageIconButton* icon = object->addComponent<LanguageIconButton>();
    // The icon gets no models of its own, just the template path and an image; "fr" has to lead it
    // to the French sprite.
    icon->languageUiPrefab = LanguageIconButton::Template("tests/ui/languageScreen");
    icon->flagImage = &uitest::image(*object, "Flag");
    scene.frames(1);
    EXPECT_EQ(icon->flagImage->sprite.get(), french->image.get());

    icon->handleClick();
    EXPECT_EQ(engine::findObjectsOfType<LanguageUI>().size(), 1u);
}

}  // namespace
