// The components that post-process a localized text when it arrives.
#include <gtest/gtest.h>

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"
#include "game/ui/CapitalizeLocalizedText.h"
#include "game/ui/EnableForLocale.h"
#include "game/ui/RemoveExclamationMarksFromLocalizedText.h"
#include "game/ui/ResizeTextRectTransformToFitText.h"
#include "game/ui/VoiceOverLocalizedText.h"
#include "tests/game/ui/LocalizationTestTables.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

// Labels are made inactive so that a test can add a processor and set its fields before
// setActive(true) starts all the components together. After that the tests drive the processor by
// changing the string reference or the selected locale.
class LocalizedTextProcessorsTest : public ::testing::Test {
  protected:
    // An inactive label under a canvas, showing `text`, with a localize-text component without a reference.
    engine::GameObject& label(const std::string& text) {
        engine::GameObject* object = engine::GameObject::createInactive("Label", &canvas.transform());
        object->addComponent<engine::Text>()->text = text;
        object->addComponent<engine::LocalizedText>();
        return *object;
    }
    engine::Text& textOf(engine::GameObject& o) { return *o.getComponent<engine::Text>(); }
    engine::LocalizedText& localizedOf(engine::GameObject& o) {
        return *o.getComponent<engine::LocalizedText>();
    }

    uitest::UiTestScene scene;
    // Made after the scene, so the locales and tables go into its engine.
    uitest::LocalizationTestTables tables;
    // Initialized from the scene, so it must stay declared after it. label() uses it as the parent
    // of each label.
    engine::GameObject& canvas = scene.canvas();
};

TEST_F(LocalizedTextProcessorsTest, CapitalizingUpperCasesEachResolvedTextAndWhatTheLabelHeldAtStart) {
    engine::GameObject& object = label("à côté");
    object.addComponent<CapitalizeLocalizedText>();
    object.setActive(true);
    // The text present at the start is checked after one frame. The resolved texts below are
    // checked with no frame in between, so they must be processed within the call that changes the
    // reference or the locale.
    scene.frames(1);
    EXPECT_EQ(textOf(object).text, "À CÔTÉ");

    localizedOf(object).setStringReference({"Levels", uitest::kGreeting});
    EXPECT_EQ(textOf(object).text, "HELLO THERE!!!");
    engine::LocalizationSettings::setSelectedLocale("fr");
    EXPECT_EQ(textOf(object).text, "BONJOUR !") << "a new language re-runs it";
}

// The rows need more than a byte-by-byte ASCII conversion. "ÿ" (U+00FF) becomes "Ÿ" (U+0178),
// outside the Latin-1 range, and the final sigma in "ως" becomes the same capital "Σ" as an
// ordinary one. Digits, "#" and the emoji have no upper case and must come through unchanged.
TEST_F(LocalizedTextProcessorsTest, UpperCaseCoversLatinGreekAndCyrillicLetters) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (Case c : {Case{"abc xyz 123", "ABC XYZ 123"}, Case{"ñandú", "ÑANDÚ"}, Case{"łódź", "ŁÓDŹ"},
                   Case{"αβγ ως", "ΑΒΓ ΩΣ"}, Case{"привет ёж", "ПРИВЕТ ЁЖ"}, Case{"ÿ", "Ÿ"},
                   Case{"#pizza 🍕", "#PIZZA 🍕"}})
        EXPECT_EQ(CapitalizeLocalizedText::toUpper(c.in), c.out) << c.in;
}

TEST_F(LocalizedTextProcessorsTest, ExclamationMarksAreRemovedWhenCreatedAndFromEachResolvedText) {
    engine::GameObject& object = label("Wow!");
    object.addComponent<RemoveExclamationMarksFromLocalizedText>();
    object.setActive(true);
    // No frame has run yet, so the mark has to go during activation itself.
    EXPECT_EQ(textOf(object).text, "Wow");

    localizedOf(object).setStringReference({"Levels", uitest::kGreeting});
    EXPECT_EQ(textOf(object).text, "Hello there") << "all three go";
}

TEST_F(LocalizedTextProcessorsTest, TheTextRectangleIsSizedToTheTextAtTheEndOfTheFrame) {
    engine::GameObject& object = label("play");
    textOf(object).fontSize = 20;
    textOf(object).resizeTextForBestFit = false;
    object.addComponent<ResizeTextRectTransformToFitText>()->margin = 30;
    object.setActive(true);
    EXPECT_EQ(textOf(object).text, "PLAY") << "upper-cased when created";
    // Taken before the frame that resizes the rectangle, so that the check below can show that
    // only the width changes.
    const float height = textOf(object).rectTransform().rect().height;

    scene.frames(1);
    // The expected width counts half the font size for each character and adds the margin once:
    // "PLAY" gives 4 * 10 + 30 = 70.
    EXPECT_FLOAT_EQ(textOf(object).rectTransform().rect().width, 4 * 0.5f * 20 + 30);
    EXPECT_FLOAT_EQ(textOf(object).rectTransform().rect().height, height);
    EXPECT_EQ(textOf(object).fontSize, 20);

    // A new text has to trigger the fitting again: the 14 characters of the greeting give 14 * 10
    // + 30 = 170, again at the end of a frame.
    localizedOf(object).setStringReference({"Levels", uitest::kGreeting});
    scene.frames(1);
    EXPECT_FLOAT_EQ(textOf(object).rectTransform().rect().width, 14 * 0.5f * 20 + 30);
}

TEST_F(LocalizedTextProcessorsTest, TheFittedFontSizeIsTheBestFitSizeInCanvasUnits) {
    // The scale tells the two units apart. The largest size is 30 in canvas units but would be 60
    // in scaled pixels, and fontSize has to hold the 30.
    canvas.getComponent<engine::Canvas>()->constantScaleFactor = 2;
    engine::GameObject& object = label("GO");
    engine::Text& text = textOf(object);
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 10;
    text.resizeTextMaxSize = 30;
    // With this much room for two letters the best fit is limited by resizeTextMaxSize and not by
    // the rectangle.
    text.rectTransform().setSizeDelta({1000, 1000});
    object.addComponent<ResizeTextRectTransformToFitText>();
    object.setActive(true);
    scene.frames(1);
    EXPECT_EQ(text.fontSize, 30);
}

// The key is empty until an entry is shown, and each new entry replaces the one before. What is
// kept is the entry's key ("greeting"), not its text.
TEST_F(LocalizedTextProcessorsTest, TheVoiceOverKeyIsTheKeyOfTheLastEntryShown) {
    engine::GameObject& object = label("");
    auto* voice = object.addComponent<VoiceOverLocalizedText>();
    object.setActive(true);
    EXPECT_EQ(voice->lastPlayedKey, "");
    localizedOf(object).setStringReference({"Levels", uitest::kGreeting});
    EXPECT_EQ(voice->lastPlayedKey, "greeting");
    localizedOf(object).setStringReference({"UI", uitest::kPlay});
    EXPECT_EQ(voice->lastPlayedKey, "play");
}

TEST_F(LocalizedTextProcessorsTest, AVoiceOverWithoutALocalizedTextLogsTheFailureAndGoesOn) {
    // This object is active from the start, so the component starts as it is added and the error
    // is in the log without a frame being run.
    engine::GameObject* object = engine::GameObject::create("Bare");
    auto* voice = object->addComponent<VoiceOverLocalizedText>();
    EXPECT_TRUE(scene.log().containsLevel(engine::LogLevel::Error, "voice-over"));
    // Called directly, because there is no localized text here that could trigger it. It has to
    // return normally and leave the key empty.
    voice->onUpdateString();
    EXPECT_EQ(voice->lastPlayedKey, "");
}

// The selected locale stays "en" in all three rows. A matching locale switches the component on,
// while another one leaves it as it was: the "fr" row that starts enabled stays enabled, so the
// gate never switches anything off here.
TEST_F(LocalizedTextProcessorsTest, EnableForLocaleEnablesItsComponentOnlyInItsLanguage) {
    struct Case {
        const char* locale;
        bool enabledBefore;
        bool enabledAfter;
    };
    for (Case c : {Case{"en", false, true}, Case{"fr", false, false}, Case{"fr", true, true}}) {
        engine::GameObject* object = engine::GameObject::create("Localized");
        engine::Text* target = object->addComponent<engine::Text>();
        target->setEnabled(c.enabledBefore);
        auto* gate = object->addComponent<EnableForLocale>();
        // The fields are set after the gate was added to an active object. That is early enough,
        // because the result is only looked at after the next frame.
        gate->locale = c.locale;
        gate->component = target;
        scene.frames(1);
        EXPECT_EQ(target->enabled(), c.enabledAfter) << c.locale << " starting " << c.enabledBefore;
    }
}

}  // namespace
