/*
 * Checks the language screen, which makes one button per language model, and the buttons, which
 * show a flag, a name and a check mark. A click on a button selects the matching locale, and both
 * the check marks and the localized texts elsewhere follow that selection. English is selected at
 * the start, and one of the three models has a locale that the test tables do not provide. The
 * models must be filled in before the screen is opened.
 */
#include "game/ui/LanguageButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LanguageUI.h"
#include "tests/game/ui/LocalizationTestTables.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

// Each model gets a sprite of its own, so a test can tell by address which flag a button shows.
std::unique_ptr<LanguageModel> model(const char* name, const char* locale) {
    auto m = std::make_unique<LanguageModel>();
    m->setName(name);
    m->locale = locale;
    m->image = std::make_shared<engine::Sprite>();
    return m;
}

class LanguageScreenTest : public ::testing::Test {
  protected:
    // The button is registered as a template of its own because the screen refers to it by path
    // and makes its buttons from it. The models are members and so already exist when this body
    // runs.
    LanguageScreenTest() {
        scene.addTemplate("tests/ui/languageButton", [this](engine::GameObject& root) {
            LanguageButton* button = root.addComponent<LanguageButton>();
            button->flagImage = &uitest::image(root, "Flag");
            button->checkmarkImage = &uitest::image(root, "Check");
            button->nameText = uitest::child(root, "Name").addComponent<engine::Text>();
        });
        scene.addTemplate("tests/ui/languages", [this](engine::GameObject& root) {
            root.addComponent<engine::Canvas>();
            LanguageUI* screen = root.addComponent<LanguageUI>();
            screen->languageButtonPrefab = LanguageUI::Template("tests/ui/languageButton");
            screen->buttonContainer = &uitest::child(root, "Buttons").transform();
            screen->languageModels = {english.get(), french.get(), klingon.get()};
        });
    }
    LanguageUI& openScreen() {
        LanguageUI& screen = *scene.instantiate("tests/ui/languages").getComponent<LanguageUI>();
        scene.frames(2);  // the screen starts and makes its buttons, which start in turn
        return screen;
    }
    // Reads the mark's own active state, so the answer does not depend on whether the objects
    // above it are active.
    bool checked(LanguageButton& button) { return button.checkmarkImage->gameObject().activeSelf(); }

    uitest::UiTestScene scene;
    // Made after the scene, so the locales and tables go into its engine.
    uitest::LocalizationTestTables tables;
    std::unique_ptr<LanguageModel> english = model("english", "en");
    std::unique_ptr<LanguageModel> french = model("french", "fr");
    // The locale that nothing matches; the tests use it for the failure path.
    std::unique_ptr<LanguageModel> klingon = model("klingon", "tlh");
};

TEST_F(LanguageScreenTest, EachButtonNamesItsLanguage) {
    english->displayName = "English";
    // The two bytes are the UTF-8 form of the c with a cedilla. The literal is split because a hex
    // escape takes in all the hex digits that follow, so the a of "ais" would otherwise become
    // part of it.
    french->displayName =
        "Fran\xC3\xA7"
        "ais";
    LanguageUI& screen = openScreen();
    ASSERT_EQ(screen.buttons.size(), 3u);
    EXPECT_EQ(screen.buttons[0]->nameText->text, "English");
    EXPECT_EQ(screen.buttons[1]->nameText->text,
              "Fran\xC3\xA7"
              "ais");
}

TEST_F(LanguageScreenTest, AButtonWithoutALanguageShowsNothingSelectedAndIgnoresClicks) {
    engine::GameObject& root = scene.instantiate("tests/ui/languageButton");
    LanguageButton* button = root.getComponent<LanguageButton>();
    scene.frames(1);
    EXPECT_FALSE(checked(*button));
    // With no model there is no locale to select, so the click must leave English in place.
    button->handleClick();
    EXPECT_EQ(engine::LocalizationSettings::selectedLocale()->code, "en");
}

TEST_F(LanguageScreenTest, TheScreenMakesOneButtonPerLanguageWithItsFlagAndChecksTheSelectedOne) {
    LanguageUI& screen = openScreen();
    ASSERT_EQ(screen.buttons.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Buttons come in the order of the models and sit directly under the container, so an
        // index pairs a button with its language.
        EXPECT_EQ(screen.buttons[i]->transform().parent(), screen.buttonContainer.get());
        EXPECT_EQ(screen.buttons[i]->flagImage->sprite.get(), screen.languageModels[i]->image.get());
    }
    EXPECT_TRUE(checked(*screen.buttons[0]));
    EXPECT_FALSE(checked(*screen.buttons[1]));
    EXPECT_GT(screen.enabledTimestamp, 0.f) << "the screen base's start runs after the buttons are made";
}

TEST_F(LanguageScreenTest, ClickingALanguageSelectsItAndMovesTheCheckMarkAtOnce) {
    LanguageUI& screen = openScreen();
    // No frame runs between the click and the checks, so the locale and both marks have to change
    // within the call itself.
    screen.buttons[1]->handleClick();
    EXPECT_EQ(engine::LocalizationSettings::selectedLocale()->code, "fr");
    EXPECT_FALSE(checked(*screen.buttons[0]));
    EXPECT_TRUE(checked(*screen.buttons[1]));
}

TEST_F(LanguageScreenTest, ChangingTheLanguageResolvesTheVisibleTextsAgain) {
    engine::GameObject* object = engine::GameObject::create("Greeting");
    engine::Text* text = object->addComponent<engine::Text>();
    object->addComponent<engine::LocalizedText>()->setStringReference({"Levels", uitest::kGreeting});
    // The text is resolved as soon as the reference is set, without a frame. This fixes the
    // English value before the language changes.
    EXPECT_EQ(text->text, "Hello there!!!");

    LanguageUI& screen = openScreen();
    // The greeting is not part of the language screen, so it can change only by following the
    // selected locale.
    screen.buttons[1]->handleClick();
    EXPECT_EQ(text->text, "Bonjour !");
}

TEST_F(LanguageScreenTest, ALanguageNoLocaleMatchesIsNeverCheckedAndChangesNothing) {
    LanguageUI& screen = openScreen();
    EXPECT_TRUE(scene.log().contains("Unrecognized locale: klingon"));
    EXPECT_FALSE(checked(*screen.buttons[2]));

    // The click finds no locale and returns without changing the selection, so the English button
    // keeps its check mark.
    screen.buttons[2]->handleClick();
    EXPECT_EQ(engine::LocalizationSettings::selectedLocale()->code, "en");
    EXPECT_TRUE(checked(*screen.buttons[0]));
}

}  // namespace
