/*
 * Checks that a level can be finished after a delay with no completion screen, while a transition
 * covers the move to the next level. SetUp registers the transition and completion templates in
 * PrefabRefs, then makes a game manager that loads nothing and hands it a level. fadeThrough()
 * places the component under that level, and the tests run frames and look for the transition that
 * appears. Each test uses either the plain transition or the one with a message, depending on
 * whether a message is set.
 */
#include "game/ui/FadeThroughAndGoToNextLevelImmediately.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/NoOpLevelCompletionHandler.h"
#include "game/core/PrefabRefs.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UITransitionWithMessage.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Sits on the manager's object and counts reported completions, so a missing or a double report
// shows up as a number other than 1.
class CompletionRecorder : public AnalyticsHelper {
  public:
    int completions = 0;
    void onLevelComplete(int, bool, const std::string&, int) override { ++completions; }
};

// Returns the root so that a transition can be added in the same expression, after the canvas and
// cover image it is given already exist.
engine::GameObject& coveredScreen(engine::GameObject& root) {
    root.addComponent<engine::Canvas>();
    engine::GameObject::create("Cover", &root.transform())->addComponent<engine::Image>();
    return root;
}

class FadeThroughTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tweens are static and not owned by the engine member, so they are cleared before and
        // after each test to keep one test's animations out of the next.
        engine::Tweens::reset();
        PrefabRefs* refs = engine::GameObject::create("Registry")->addComponent<PrefabRefs>();
        refs->gameTransition = PrefabRefs::Template(plain.path());
        refs->transitionWithMessage = PrefabRefs::Template(withMessage.path());
        refs->levelCompleteUi = PrefabRefs::Template(complete.path());

        // Inactive until loadLevelOnStart is off, since the manager would otherwise load a level
        // when it wakes.
        engine::GameObject* managerObject = engine::GameObject::createInactive("GameManager");
        manager = managerObject->addComponent<GameManager>();
        manager->loadLevelOnStart = false;
        recorder = managerObject->addComponent<CompletionRecorder>();
        managerObject->setActive(true);

        level = engine::GameObject::create("Level")->addComponent<Level>();
        // Nothing is loaded, so the manager has to be given its level by hand.
        manager->level = level;
    }
    void TearDown() override { engine::Tweens::reset(); }

    FadeThroughAndGoToNextLevelImmediately& fadeThrough(float delay, const std::string& message) {
        // Inactive until delay, duration and message are set, so the component starts with the
        // values of the test.
        engine::GameObject* object = engine::GameObject::createInactive("FadeThrough", &level->transform());
        auto* component = object->addComponent<FadeThroughAndGoToNextLevelImmediately>();
        component->delay = delay;
        component->duration = 1.5f;
        component->message = message;
        object->setActive(true);
        return *component;
    }

    engine::LogCapture log;
    engine::Engine engine;
    gametest::ScopedTemplate plain{"tests/core/fade_plain_transition", [](engine::GameObject& root) {
                                       coveredScreen(root).addComponent<UITransition>();
                                   }};
    gametest::ScopedTemplate withMessage{"tests/core/fade_message_transition", [](engine::GameObject& root) {
                                             coveredScreen(root).addComponent<UITransitionWithMessage>();
                                         }};
    // With a completion screen available in the registry, its absence in a test means that it was
    // held back, not that it had no template.
    gametest::ScopedTemplate complete{"tests/core/fade_complete",
                                      [](engine::GameObject& root) { root.addComponent<UIComplete>(); }};
    GameManager* manager = nullptr;
    CompletionRecorder* recorder = nullptr;
    Level* level = nullptr;
};

TEST_F(FadeThroughTest, TheLevelFinishesAfterTheDelayWithoutScreenAndAdvancesBehindTheMessage) {
    bool hooked = false;
    level->willInterceptComplete = [&] { hooked = true; };
    fadeThrough(0.5f, "Well done");
    engine.runFrames(2, kFrame);
    // The handler is put on the level well before the delay ends, so it is already there when the
    // level finishes.
    EXPECT_NE(level->getComponent<NoOpLevelCompletionHandler>(), nullptr);
    EXPECT_FALSE(level->finished);

    // With the two frames above this makes about 0.58 s, just past the 0.5 s delay.
    engine.runSeconds(0.55f, kFrame);
    EXPECT_TRUE(level->finished);
    EXPECT_TRUE(hooked);
    EXPECT_FALSE(level->playCompletionSfx);
    EXPECT_EQ(manager->ui.get(), nullptr) << "no completion screen";
    auto messages = engine::findObjectsOfType<UITransitionWithMessage>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->message, "Well done");
    EXPECT_FLOAT_EQ(messages[0]->duration, 1.5f);
    EXPECT_TRUE(log.contains("transitionToNextLevel"));
    // The completion is counted after two more frames, which also gives a second report the chance
    // to show.
    engine.runFrames(2, kFrame);
    EXPECT_EQ(recorder->completions, 1) << "the component reports the completion itself, once";
}

TEST_F(FadeThroughTest, WithoutAMessageThePlainTransitionIsUsedAndAThrowingHookIsLogged) {
    // The exception must not stop the sequence: it is logged, the level still finishes and the
    // transition still starts.
    level->willInterceptComplete = [] { throw std::runtime_error("hook broke"); };
    fadeThrough(0, "");
    // With no delay, a few frames are enough for the level to finish and the transition to appear.
    engine.runFrames(4, kFrame);
    EXPECT_TRUE(level->finished);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "hook broke"));
    EXPECT_TRUE(engine::findObjectsOfType<UITransitionWithMessage>().empty());
    EXPECT_EQ(engine::findObjectsOfType<UITransition>().size(), 1u);
}

}  // namespace
