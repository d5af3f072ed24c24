/*
 * Checks how locales are loaded and selected, how table references resolve to text, and how text
 * components follow a change of locale. The fixture points the static localization settings at
 * test content and installs a settings store backed by a temporary file, so that a selection can
 * be stored and read back. Component tests build an inactive object, add listeners, then activate
 * it to cause the first resolve. The last two tests use no fixture: one formats plain strings, the
 * other checks that locale state belongs to an engine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/resources.h"
#include "engine/localization/localization_settings.h"
#include "engine/localization/localized_string.h"
#include "engine/localization/localized_text.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/settings/settings.h"
#include "engine/ui/text.h"
#include "tests/support/engine_state_cases.h"
#include "tests/support/test_folder.h"

namespace engine {
namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = testsupport::testTempPath("pp-localization", ".json");
        // Starts without a stored selection even if a file is already present at this path.
        std::filesystem::remove(file_);
        store_ = std::make_unique<Settings::ScopedInstance>(std::make_unique<Settings>(file_));
        // The temporary store is installed first, so settings read or written from here on go to
        // it.
        configure();
    }
    void TearDown() override {
        LocalizationSettings::reset();
        Resources::unloadAll();
        // The store is dropped before its file is deleted, so that a write made during its
        // destruction could not bring the file back.
        store_.reset();
        std::filesystem::remove(file_);
    }
    // Also plays the part of a restart in the selection test: it resets the static localization
    // state but leaves the installed settings store alone.
    static void configure() {
        LocalizationSettings::reset();
        LocalizationSettings::setLocalesPath("tests/localization/locales");
        LocalizationSettings::setTablesFolder("tests/localization/tables");
    }
    // Returns a component whose object is still inactive, so the caller can add listeners before
    // activation causes the first resolve. The Text beside it is where tests read the displayed
    // string.
    LocalizedText& localized(const char* name, LocalizedString ref) {
        GameObject* g = GameObject::createInactive(name);
        g->addComponent<Text>();
        auto* t = g->addComponent<LocalizedText>();
        t->stringReference() = std::move(ref);
        return *t;
    }

    // Constructed before SetUp and destroyed after TearDown, so an engine exists during all of the
    // fixture's static setup and cleanup.
    Engine engine;
    std::filesystem::path file_;
    std::unique_ptr<Settings::ScopedInstance> store_;
};

TEST_F(LocalizationTest, LocalesComeFromContentWithTheDefaultSelected) {
    const auto& locales = LocalizationSettings::availableLocales();
    // Asserted rather than expected, because locales[2] would read out of range if fewer were
    // loaded.
    ASSERT_EQ(locales.size(), 3u);
    EXPECT_EQ(locales[2].formatter(), "pt-BR");
    ASSERT_NE(LocalizationSettings::selectedLocale(), nullptr);
    EXPECT_EQ(LocalizationSettings::selectedLocale()->code, "en");
    LogCapture log;
    EXPECT_FALSE(LocalizationSettings::setSelectedLocale("de"));
    EXPECT_TRUE(log.contains("no locale de"));
    EXPECT_EQ(LocalizationSettings::selectedLocale()->code, "en");
}

TEST_F(LocalizationTest, SelectionIsStoredForTheNextRun) {
    ASSERT_TRUE(LocalizationSettings::setSelectedLocale("fr"));
    EXPECT_EQ(Settings::instance().getString("SelectedLocale"), "fr");
    configure();  // a new run
    EXPECT_EQ(LocalizationSettings::selectedLocale()->code, "fr");
}

TEST_F(LocalizationTest, ReferencesResolveWithArgumentsAndFallbacks) {
    struct Case {
        const char* locale;
        LocalizedString ref;
        bool found;
        const char* text;
        const char* key;
    };
    LocalizedString withArg("Levels", 12);
    withArg.arguments = {"3"};
    // Only argument 0 is supplied, so a placeholder for argument 1 has nothing to fill it and has
    // to stay in the text as {1}.
    LocalizedString braces("Levels", 14);
    braces.arguments = {"x"};
    const Case cases[] = {
        {"en", withArg, true, "Pick up 3 green cars", "pickUpGreen"},
        {"fr", withArg, true, "Prends 3 voitures vertes", "pickUpGreen"},
        {"fr", LocalizedString("Levels", 13), true, "Only in English",
         "englishOnly"},  // default locale's text
        {"en", braces, true, "{0} is x, {1} stays", "braces"},
        {"en", LocalizedString("Levels", 99), false, "", ""},
        {"en", LocalizedString("Levels", 0), false, "", ""},
        {"en", LocalizedString("Nope", 1), false, "", ""},
        {"en", LocalizedString("../secrets", 1), false, "", ""},  // never a path
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.ref.tableReference + " " +
                     std::to_string(c.ref.tableEntryReference));
        ASSERT_TRUE(LocalizationSettings::setSelectedLocale(c.locale));
        const auto r = c.ref.resolve();
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.entryKey, c.key);
    }
    // The capture was opened before the loop, so this finds a message logged by any of the cases.
    EXPECT_TRUE(log.contains("not a table name"));
}

TEST_F(LocalizationTest, ChangingTheLocaleReresolvesEnabledTexts) {
    LocalizedText& title = localized("Title", LocalizedString("UI", 1));
    LocalizedText& idle = localized("Idle", LocalizedString("UI", 1));
    // Both listeners write to one list, and the "idle " prefix would reveal an update from the
    // component that is never activated.
    std::vector<std::string> updates;
    title.onUpdateString.addListener([&](const std::string& s) { updates.push_back(s); });
    idle.onUpdateString.addListener([&](const std::string& s) { updates.push_back("idle " + s); });
    title.gameObject().setActive(true);
    EXPECT_EQ(updates, std::vector<std::string>{"Settings"});
    EXPECT_EQ(title.getComponent<Text>()->text, "Settings");
    EXPECT_EQ(title.resolvedEntryKey(), "settingsTitle");
    LocalizationSettings::setSelectedLocale("pt-BR");
    EXPECT_EQ(updates, (std::vector<std::string>{"Settings", "Configurações"}));
    EXPECT_EQ(title.getComponent<Text>()->text, "Configurações");
    // A disabled text does not hear the change; enabling it resolves it.
    title.setEnabled(false);
    LocalizationSettings::setSelectedLocale("fr");
    EXPECT_EQ(updates.size(), 2u);
    title.setEnabled(true);
    EXPECT_EQ(updates.back(), "Réglages");
    EXPECT_EQ(idle.resolvedText(), "");  // never enabled
}

TEST_F(LocalizationTest, ReferenceChangesResolveOnlyWhileEnabled) {
    LogCapture log;
    LocalizedText& label = localized("Label", LocalizedString());
    label.gameObject().setActive(true);
    EXPECT_EQ(label.resolvedText(), "");  // empty reference: nothing
    label.setStringReference(LocalizedString("Levels", 12));
    label.setArguments({"7"});
    EXPECT_EQ(label.resolvedText(), "Pick up 7 green cars");
    label.setEntry(99);
    EXPECT_EQ(label.resolvedEntryKey(), "");
    EXPECT_EQ(label.getComponent<Text>()->text, "Pick up 7 green cars");  // a failed resolve keeps the text
    label.setEnabled(false);
    label.setEntry(13);
    // Entry 13 does exist, so the false result comes from the component being disabled and not
    // from a failed lookup.
    EXPECT_FALSE(label.refreshString());
}

TEST_F(LocalizationTest, AThrowingListenerDoesNotStopOtherTexts) {
    LogCapture log;
    LocalizedText& a = localized("A", LocalizedString("UI", 1));
    LocalizedText& b = localized("B", LocalizedString("UI", 1));
    a.gameObject().setActive(true);
    b.gameObject().setActive(true);
    // Added after activation, so the first resolve runs without it and the exception is raised by
    // the locale change below.
    a.onUpdateString.addListener([](const std::string&) { throw std::runtime_error("listener broke"); });
    LocalizationSettings::setSelectedLocale("fr");
    EXPECT_TRUE(log.contains("Exception in A: listener broke"));
    EXPECT_EQ(b.resolvedText(), "Réglages");
}

// Arguments are picked by index, so they can be reordered or repeated. {2} with a single argument
// and the non-numeric {abc} are left as written. Doubled braces become single ones and a lone
// brace stays, which turns "{{}} {" into "{} {".
TEST(LocalizedStringFormat, Placeholders) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"Level {0}", {"5"}, "Level 5"}, {"{1}-{0}", {"a", "b"}, "b-a"}, {"{0}{0}", {"x"}, "xx"},
        {"{2}", {"a"}, "{2}"},           {"{{}} {", {}, "{} {"},         {"{abc}", {"a"}, "{abc}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatLocalized(c.text, c.args), c.expected) << c.text;
}

TEST(LocalizationState, BelongsToTheEngine) {
    LogCapture log;
    // Each case has a name, a step that changes the state and a check that the change is absent.
    testsupport::expectStatePerEngine({
        {"locales",
         [] {
             // Turned off before the locale is installed, so the choice of "tlh" is not stored in
             // settings that this test does not replace with a temporary file.
             LocalizationSettings::setPersistSelection(false);
             LocalizationSettings::setLocales({{"tlh", "Klingon"}}, "tlh");
         },
         [] { return LocalizationSettings::findLocale("tlh") == nullptr; }},
    });
}

}  // namespace
}  // namespace engine
