/*
 * Drives the developer console through injected keys and checks what each one does: submitting and
 * recalling a line, advancing a step or finishing the level, speeding up time and switching
 * locale. The fixture wires a game manager, a level and a console by hand in a developer build,
 * and its helpers turn keys and seconds into frames. Separate tests cover the word cursor of a
 * submitted line, the spacing of toasts and the creation of the console from a template. Build
 * type, locale and template registrations are static state, so they are restored after use.
 */
#include "game/core/DebugConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/content/resources.h"
#include "engine/input/input_injector.h"
#include "engine/localization/localization_settings.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/CutScene.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "tests/game/support/TempSettings.h"

namespace {

class CountingCutScene : public CutScene {
    PP_TYPE_INLINE(CountingCutScene, CutScene)
  public:
    int forcedAdvances = 0;
    // Counts the call without passing it to the base class, so the step stays shown and the level
    // is not affected.
    void forceAdvanceCutScene() override { ++forcedAdvances; }
};

// A power of two is exact in binary floating point, so adding up frame times brings no rounding
// error into the time checks.
constexpr float kFrame = 1.f / 64.f;

// A developer build with a game manager, a loaded level and a console whose input line is a child.
class DebugConsoleTest : public ::testing::Test {
  protected:
    DebugConsoleTest() {
        engine::Application::setDeveloperBuild(true);
        game = engine::GameObject::create("GameManager")->addComponent<GameManager>();
        // The level is created by hand below and assigned to the manager, so the manager must not
        // load one itself.
        game->loadLevelOnStart = false;
        level = engine::GameObject::create("Level")->addComponent<Level>();
        game->level = level;
        engine::GameObject* object = engine::GameObject::create("DebugConsole");
        engine::GameObject* line = engine::GameObject::create("InputLine", &object->transform());
        field = line->addComponent<engine::InputField>();
        console = object->addComponent<DebugConsole>();
        frames(1);
    }
    // The body runs before the members are destroyed, so the engine still exists while the static
    // settings go back to their defaults.
    ~DebugConsoleTest() override {
        engine::Application::reset();
        engine::LocalizationSettings::reset();
    }
    void frames(int count) { engine.runFrames(count, kFrame); }
    // Rounds to the nearest whole frame: 1 s gives 64 frames, and 0.6 s gives 38.4, so 38 frames
    // or about 0.594 s.
    void seconds(float s) { frames(int(s / kFrame + 0.5f)); }
    void press(engine::KeyCode key) {
        engine::InputInjector::pressKey(key);
        frames(2);
    }

    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    GameManager* game = nullptr;
    Level* level = nullptr;
    engine::InputField* field = nullptr;
    DebugConsole* console = nullptr;
};

TEST(DebugConsoleEventTest, ParsesWordsAndMovesItsCursor) {
    DebugConsoleEvent blanks("  a b");
    // Every single space separates, so two leading blanks give two empty words.
    EXPECT_EQ(blanks.words, (std::vector<std::string>{"", "", "a", "b"}));
    EXPECT_FALSE(blanks.isString("a"));
    // The cursor stands at 1 even though the first word, an empty one, did not match. A failed
    // isStrings behaves differently and leaves it where it was.
    EXPECT_EQ(blanks.iteratedIndex, 1);
    EXPECT_TRUE(blanks.isStrings({"", "", "a"}));
    EXPECT_EQ(blanks.iteratedIndex, 3);
    EXPECT_FALSE(blanks.isStrings({"", "x"}));
    EXPECT_EQ(blanks.iteratedIndex, 3) << "a failed match leaves the cursor";

    DebugConsoleEvent number("5 levels");
    EXPECT_TRUE(number.isInt());
    EXPECT_EQ(number.popInt(), 5);
    // After popInt the cursor is at 0, so the next andInt reads the 5 again and moves to 1, where
    // "levels" stops the following one.
    EXPECT_EQ(number.iteratedIndex, 0);
    EXPECT_TRUE(number.andInt());
    EXPECT_FALSE(number.andInt()) << "not a number: the cursor stays";
    EXPECT_EQ(number.iteratedIndex, 1);
    EXPECT_THROW(number.getInt(1), std::invalid_argument);

    DebugConsoleEvent one("next");
    EXPECT_TRUE(one.isString("next")) << "a one-word line matches its word";
    EXPECT_FALSE(one.andString("next")) << "past the end";
    DebugConsoleEvent count("7");
    EXPECT_TRUE(count.isInt());
    EXPECT_FALSE(DebugConsoleEvent("99999999999").isInt()) << "beyond 32 bits";
    EXPECT_TRUE(DebugConsoleEvent("-12").isInt());

    DebugConsoleEvent three("go to 4");
    EXPECT_TRUE(three.isString("go"));
    // Each remaining word is followed by a space, hence the one at the end. Reading the text also
    // leaves the cursor at 0, as the next check shows.
    EXPECT_EQ(three.remainingText(), "to 4 ");
    EXPECT_EQ(three.iteratedIndex, 0);
}

TEST_F(DebugConsoleTest, ReturnSubmitsToEveryListenerStoresTheLineAndClearsTheField) {
    std::vector<std::string> heard;
    console->events.connect([&](DebugConsoleEvent& e) { heard.push_back("first " + e.words[0]); });
    console->events.connect([&](DebugConsoleEvent& e) { heard.push_back("second " + e.words[1]); });
    field->setText("load 3");
    press(engine::KeyCode::Return);
    // Listeners are called in the order they were connected, and both get the same words.
    EXPECT_EQ(heard, (std::vector<std::string>{"first load", "second 3"}));
    EXPECT_EQ(settings.store().getString("LastDebugCommand"), "load 3");
    EXPECT_EQ(field->text(), "");
}

TEST_F(DebugConsoleTest, ReturnAndUpInOneFrameOnlySubmitAndUpRestoresTheLineAfterARestart) {
    field->setText("hello there");
    // Both keys go down before a single frame runs, which press() could not do as it runs frames
    // for each key.
    engine::InputInjector::keyDown(engine::KeyCode::Return);
    engine::InputInjector::keyDown(engine::KeyCode::UpArrow);
    frames(1);
    // Had the up arrow been handled too, it would have put the line just stored back into the
    // field.
    EXPECT_EQ(field->text(), "");
    engine::InputInjector::keyUp(engine::KeyCode::Return);
    engine::InputInjector::keyUp(engine::KeyCode::UpArrow);
    frames(1);

    settings.store().flush();
    // Flushing and reopening the store imitates a restart, so the line has to come from the saved
    // settings.
    settings.reopen();
    press(engine::KeyCode::UpArrow);
    EXPECT_EQ(field->text(), "hello there");
}

TEST_F(DebugConsoleTest, DownArrowAdvancesTheActiveCutSceneOrFinishesTheLevel) {
    // The hidden step is created first, so a search that took the first step without checking
    // whether it is active would pick the wrong one.
    engine::GameObject* inactive = engine::GameObject::create("Inactive step", &level->transform());
    CountingCutScene* hidden = inactive->addComponent<CountingCutScene>();
    inactive->setActive(false);
    CountingCutScene* shown =
        engine::GameObject::create("Step", &level->transform())->addComponent<CountingCutScene>();
    frames(1);
    press(engine::KeyCode::DownArrow);
    EXPECT_EQ(shown->forcedAdvances, 1);
    EXPECT_EQ(hidden->forcedAdvances, 0);
    EXPECT_FALSE(level->finished);

    // With the shown step gone only the inactive one is left, and that does not keep the level
    // from being finished.
    engine::destroy(&shown->gameObject());
    frames(1);
    press(engine::KeyCode::DownArrow);
    EXPECT_TRUE(level->isFinished());
}

TEST_F(DebugConsoleTest, EqualsRaisesTheTimeScaleThatDecaysBackToNormal) {
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    engine::InputInjector::keyDown(engine::KeyCode::Equals);
    frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
    engine::InputInjector::keyUp(engine::KeyCode::Equals);
    press(engine::KeyCode::Equals);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3) << "a second press stacks";

    const float start = engine::Time::time();
    // Waits on the engine's clock, not on a number of frames, because a raised time scale changes
    // how much time each frame adds.
    while (engine::Time::time() - start < 3.2f)
        frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DebugConsoleTest, EqualsAloneReturnsToNormalThreeScaledSecondsLater) {
    press(engine::KeyCode::Equals);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
    const float start = engine::Time::time();
    // The two waits bracket the three seconds. The start is read after press() has run its two
    // frames, at most 2 * 2/64 = 0.0625 scaled seconds after the key, so 2.9 still ends before the
    // limit.
    while (engine::Time::time() - start < 2.9f)
        frames(1);
    EXPECT_GT(engine::Time::timeScale(), 1) << "still decaying before three seconds";
    while (engine::Time::time() - start < 3.1f)
        frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DebugConsoleTest, RightCommandSelectsTheNextLocaleWrappingToTheFirst) {
    // Keeps the chosen locale from being saved, so the test leaves no selection behind.
    engine::LocalizationSettings::setPersistSelection(false);
    engine::LocalizationSettings::setLocales({{"en", "English"}, {"fr", "French"}, {"de", "German"}}, "en");
    // German is last of the three, so the first press has to wrap to English and the second moves
    // on to French.
    engine::LocalizationSettings::setSelectedLocale("de");
    press(engine::KeyCode::RightCommand);
    EXPECT_EQ(engine::LocalizationSettings::selectedLocale()->code, "en");
    press(engine::KeyCode::RightCommand);
    EXPECT_EQ(engine::LocalizationSettings::selectedLocale()->code, "fr");
}

TEST_F(DebugConsoleTest, KeysDoNothingInAPlayerBuild) {
    // The console already exists here, so the build type must be checked when a key is handled,
    // not just when the console is created.
    engine::Application::setDeveloperBuild(false);
    field->setText("typed");
    press(engine::KeyCode::Return);
    press(engine::KeyCode::Equals);
    press(engine::KeyCode::DownArrow);
    EXPECT_EQ(field->text(), "typed");
    EXPECT_FALSE(settings.store().hasKey("LastDebugCommand"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(level->isFinished());
}

TEST_F(DebugConsoleTest, ToastsAreSpacedHalfASecondApartAndNeverShown) {
    EXPECT_FALSE(DebugConsole::canShowToast());
    // Lets the clock move away from zero, so that a toast time above 0 proves the first toast was
    // taken.
    seconds(1);
    console->showToast("one");
    frames(1);
    // No toast can be shown in this setup, yet the time still advances, which makes it the way to
    // watch the queue move.
    const float first = console->lastToastTime;
    EXPECT_GT(first, 0);
    console->showToast("two");
    // Two frames are about 0.03 s, far less than the spacing, so the second toast must still be
    // waiting.
    frames(2);
    EXPECT_EQ(console->lastToastTime, first) << "the second waits";
    seconds(0.6f);
    EXPECT_GE(console->lastToastTime, first + DebugConsole::kToastSpacingSeconds);
}

TEST_F(DebugConsoleTest, TheGameManagerMakesOneConsoleFromItsTemplateInADeveloperBuild) {
    // The fixture's own console has to go first, and a frame has to pass, before Instance() is
    // null and a new one can be made.
    engine::destroy(&console->gameObject());
    frames(1);
    ASSERT_EQ(DebugConsole::Instance(), nullptr);
    const std::string path = "tests/debug_console";
    engine::Resources::registerTemplateFactory(path, [](engine::GameObject& root) {
        engine::GameObject* line = engine::GameObject::create("InputLine", &root.transform());
        line->addComponent<engine::InputField>();
        root.addComponent<DebugConsole>();
    });
    engine::GameObject* holder = engine::GameObject::create("PrefabRefs");
    holder->addComponent<PrefabRefs>()->debugConsolePrefab = PrefabRefs::Template(path);

    engine::Application::setDeveloperBuild(false);
    // Both calls yield nothing in a player build, and they do not use up the one creation, since
    // the first call in the developer build below still succeeds.
    EXPECT_EQ(game->createDebugConsole(), nullptr);
    EXPECT_EQ(game->showProductionDebugConsole(), nullptr);
    engine::Application::setDeveloperBuild(true);
    DebugConsole* made = game->createDebugConsole();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(DebugConsole::Instance(), made);
    EXPECT_EQ(game->createDebugConsole(), nullptr) << "one console per run";
    frames(1);
    // Submits directly, without the field or the keyboard, and with no listener connected; the
    // line is stored all the same.
    made->submit("anything at all");
    EXPECT_EQ(settings.store().getString("LastDebugCommand"), "anything at all");
    engine::Resources::unregisterTemplateFactory(path);
}

}  // namespace
