/*
 * Steps an engine frame by frame and compares what a level does with the frame it does it in. A
 * loading case makes a RecordingLevel, may hang listeners under it before the first frame or from
 * inside a state call, runs some frames and then reads the shared journal, whose entries have the
 * form label:State@frame. Expected frames are counted from the one in which the sequence began,
 * not from zero. The finishing cases add a GameManager and an event recorder to the same fixture
 * and let the level load before they end it.
 */
#include "game/core/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCompletionHandler.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelLoadingContext.h"
#include "game/core/NoOpLevelCompletionHandler.h"
#include "game/core/PrefabRefs.h"
#include "game/ui/LevelUI.h"
#include "game/ui/UIComplete.h"
#include "game/util/ReleaseFlag.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using gametest::RecordingListener;
using gametest::StateJournal;
using State = LevelLifecycleState;

// A level that writes down when its sequence began, when its HUD was made and when it started.
class RecordingLevel : public Level {
  public:
    // Minus one means "not reached", so a step that never ran cannot be taken for one in frame 0.
    int64_t began = -1;
    int64_t hudCreated = -1;
    int64_t started = -1;
    // Counted apart from the frame, because a second start would just overwrite started.
    int startCount = 0;

    // Notes the frame before handing over to the base sequence. Awaiting the base keeps its steps
    // part of this task, so the rest of the loading still runs.
    engine::Task doPreload() override {
        began = engine::Time::frameCount();
        co_await Level::doPreload();
    }
    // The base call has to stay: it makes the HUD that levelUi is checked for.
    void createLevelUi() override {
        hudCreated = engine::Time::frameCount();
        Level::createLevelUi();
    }
    // Does not call the base, so starting is reduced to a frame number and a count.
    void startLevel() override {
        started = engine::Time::frameCount();
        ++startCount;
    }
};

// Level events as the forwarders deliver them.
class EventRecorder : public AnalyticsHelper {
  public:
    // Borrowed from the fixture and dereferenced without a check, so it must be set before the
    // first event can arrive.
    std::vector<std::string>* events = nullptr;
    void onLevelComplete(int index, bool, const std::string&, int) override {
        events->push_back("complete " + std::to_string(index));
    }
    void onLevelFailed(int index, const std::string& reason, bool, const std::string&, int) override {
        events->push_back("failed " + std::to_string(index) + " " + reason);
    }
};

// Shared set-up for the loading and finishing cases. Members are built in the order they are
// declared and destroyed in reverse: the log capture therefore outlives the engine, and the
// templates are registered while the engine exists.
class LevelTest : public ::testing::Test {
  protected:
    // The templates are members and so already exist here, which is why their paths can be handed
    // to the registry.
    void SetUp() override {
        engine::GameObject* registry = engine::GameObject::create("Registry");
        refs = registry->addComponent<PrefabRefs>();
        refs->levelUi = PrefabRefs::Template(hud.path());
        refs->levelCompleteUi = PrefabRefs::Template(completeScreen.path());
    }

    // The sequence does not begin inside this call but in a later frame, so a listener added right
    // afterwards still gets the first state.
    RecordingLevel& makeLevel() {
        engine::GameObject* object = engine::GameObject::create("Level");
        return *object->addComponent<RecordingLevel>();
    }
    // Makes the listener a child of the level and registers it. Label and journal are filled in
    // first, because a level that has already loaded delivers states to a new listener at once,
    // and these must be written under the right label.
    RecordingListener& listener(Level& level, const std::string& label) {
        engine::GameObject* object = engine::GameObject::create(label, &level.transform());
        auto* l = object->addComponent<RecordingListener>();
        l->label = label;
        l->journal = &journal;
        level.registerLevelLoadingListener(l);
        return *l;
    }
    // A fixed step of 1/60 s makes frame numbers repeatable; 6 frames are 0.1 s of game time.
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    engine::LogCapture log;
    engine::Engine engine;
    gametest::ScopedTemplate hud{"tests/core/level_hud",
                                 [](engine::GameObject& root) { root.addComponent<LevelUI>(); }};
    gametest::ScopedTemplate completeScreen{
        "tests/core/complete_screen", [](engine::GameObject& root) { root.addComponent<UIComplete>(); }};
    PrefabRefs* refs = nullptr;
    StateJournal journal;
};

// ---- the sequence ----

TEST_F(LevelTest, WithoutListenersTheHudAndStartLevelComeFourFramesAfterTheSequenceBegan) {
    // With a beginning in frame 1, the HUD comes in frame 4 and the start in frame 5, so six
    // frames cover the whole sequence.
    RecordingLevel& level = makeLevel();
    frames(6);

    // Asserted first, since the sums below mean nothing if began still holds -1.
    ASSERT_GE(level.began, 1);
    EXPECT_EQ(level.hudCreated, level.began + 3);
    EXPECT_EQ(level.started, level.began + 4);
    EXPECT_EQ(level.startCount, 1);
    ASSERT_NE(level.levelUi.get(), nullptr);
    EXPECT_EQ(level.levelUi->transform().parent(), &level.transform()) << "the HUD lives under the level";
    EXPECT_TRUE(level.didFinishLoading);
}

TEST_F(LevelTest, ListenersGetEveryStateInOrderWithFrameWaitsBetween) {
    RecordingLevel& level = makeLevel();
    listener(level, "A");
    frames(6);
    // For b = 1 the placeholders and Preloading fall in frame 2, Loaded in 3, Started in 4 and
    // PostStart in 5. The first two share a frame; each later state waits for one more.
    const int64_t b = level.began;
    EXPECT_EQ(journal.of("A"), (std::vector<std::string>{
                                   "GenerateChildPlaceholders@" + std::to_string(b + 1),
                                   "Preloading@" + std::to_string(b + 1),
                                   "Loaded@" + std::to_string(b + 2),
                                   "Started@" + std::to_string(b + 3),
                                   "PostStart@" + std::to_string(b + 4),
                               }));
    EXPECT_EQ(level.started, b + 4);
}

TEST_F(LevelTest, PostStartComesBeforeStartLevelInTheSameFrame) {
    RecordingLevel& level = makeLevel();
    RecordingListener& a = listener(level, "A");
    bool startedBeforePostStart = false;
    // Both steps fall in frame b + 4, so frame numbers cannot tell their order. The callback looks
    // at startCount from inside the PostStart call instead.
    a.onState = [&](LevelLoadingContext&, State s) {
        if (s == State::PostStart) startedBeforePostStart = level.startCount > 0;
    };
    frames(6);
    EXPECT_FALSE(startedBeforePostStart);
    EXPECT_EQ(level.startCount, 1);
}

TEST_F(LevelTest, ARegistrationDuringThePlaceholderPassStartsAtPreloading) {
    RecordingLevel& level = makeLevel();
    RecordingListener& a = listener(level, "A");
    // B is added while the pass is running. It is not given the state of that pass but joins at
    // the next one, which leaves it four states instead of five.
    a.onState = [&](LevelLoadingContext&, State s) {
        if (s == State::GenerateChildPlaceholders) listener(level, "B");
    };
    frames(6);
    const auto b = journal.of("B");
    ASSERT_EQ(b.size(), 4u);
    // The cut at 10 characters drops the "@frame" part, as only the order of states matters here.
    EXPECT_EQ(b[0].substr(0, 10), "Preloading");
    EXPECT_EQ(b[3].substr(0, 9), "PostStart");
}

TEST_F(LevelTest, ARegistrationDuringTheThirdPreloadingPassGetsPreloadingInTheFourth) {
    RecordingLevel& level = makeLevel();
    // Each wave's listener registers the next one during its Preloading call.
    std::vector<std::string> labels{"W1", "W2", "W3", "W4"};
    // Gives a listener a callback that registers its successor and equips it in the same way. The
    // callbacks hold chain by reference, so it must live until the frames have run; k is copied so
    // that each listener keeps its own place.
    std::function<void(RecordingListener&, size_t)> chain = [&](RecordingListener& l, size_t k) {
        l.onState = [&, k](LevelLoadingContext&, State s) {
            // Ends the chain at the last label: W4 has k = 3, and 3 + 1 is not below 4.
            if (s != State::Preloading || k + 1 >= labels.size()) return;
            chain(listener(level, labels[k + 1]), k + 1);
        };
    };
    chain(listener(level, "W1"), 0);
    frames(6);

    std::vector<std::string> preloading;
    // An entry looks like "W1:Preloading@2", so the first two characters are the label. This works
    // only while labels are two characters long.
    for (const std::string& e : journal.entries)
        if (e.find(":Preloading@") != std::string::npos) preloading.push_back(e.substr(0, 2));
    EXPECT_EQ(preloading, labels) << "one wave per pass, in one frame";
    EXPECT_EQ(journal.of("W4").size(), 4u) << "Preloading, Loaded, Started, PostStart";
}

TEST_F(LevelTest, ListenersOfTheTenthPassAreKeptWithAWarningAndJoinAtLoaded) {
    RecordingLevel& level = makeLevel();
    std::vector<RecordingListener*> waves;
    // The same chain as in the case above, but counted from 1 and long enough to use up the
    // preloading passes. L10 still registers L11 because its k of 10 is below 11.
    std::function<void(RecordingListener&, int)> chain = [&](RecordingListener& l, int k) {
        waves.push_back(&l);
        l.onState = [&, k](LevelLoadingContext&, State s) {
            // The bound also keeps the chain finite should L11 be given Preloading; the check for
            // three late states would then fail with four.
            if (s != State::Preloading || k >= 11) return;
            chain(listener(level, "L" + std::to_string(k + 1)), k + 1);
        };
    };
    chain(listener(level, "L1"), 1);
    frames(6);

    ASSERT_EQ(waves.size(), 11u) << "the tenth wave registered an eleventh listener";
    EXPECT_EQ(journal.of("L10").size(), 4u);
    const auto late = journal.of("L11");
    ASSERT_EQ(late.size(), 3u) << "no Preloading, but Loaded, Started and PostStart";
    EXPECT_EQ(late[0].substr(0, 6), "Loaded");
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Warning, "registered during the last preloading pass"));
    EXPECT_EQ(level.startCount, 1);
}

TEST_F(LevelTest, ARegistrationDuringTheLoadedPassIsCaughtUpAfterThePass) {
    RecordingLevel& level = makeLevel();
    RecordingListener& a = listener(level, "A");
    listener(level, "Z");
    // A registers B in the middle of the Loaded pass while Z is still waiting for its turn. B must
    // neither be slipped into that pass nor miss its states, so it gets Preloading and Loaded
    // right after it, in the same frame, and then goes along with the others.
    a.onState = [&](LevelLoadingContext&, State s) {
        if (s == State::Loaded) listener(level, "B");
    };
    frames(6);
    const int64_t loadedFrame = level.began + 2;
    EXPECT_EQ(journal.of("B"), (std::vector<std::string>{
                                   "Preloading@" + std::to_string(loadedFrame),
                                   "Loaded@" + std::to_string(loadedFrame),
                                   "Started@" + std::to_string(loadedFrame + 1),
                                   "PostStart@" + std::to_string(loadedFrame + 2),
                               }));
    // The pass itself was not disturbed: Z, registered before, got Loaded once and before B.
    EXPECT_EQ(journal.of("Z").size(), 5u);
    // The two entries carry the same frame number, so their places in the journal decide. If Z had
    // no such entry, the search would give end() and the comparison would fail.
    const auto& e = journal.entries;
    const auto zLoaded = std::find(e.begin(), e.end(), "Z:Loaded@" + std::to_string(loadedFrame));
    const auto bPreloading = std::find(e.begin(), e.end(), "B:Preloading@" + std::to_string(loadedFrame));
    EXPECT_LT(zLoaded, bPreloading);
}

TEST_F(LevelTest, ALateRegistrationGetsThreeStatesAtOnceAndPostStartInTheNextFrame) {
    RecordingLevel& level = makeLevel();
    frames(6);
    // Asserted because a registration before this point would be an ordinary one and would not
    // test the catching up.
    ASSERT_TRUE(level.didFinishLoading);
    const int64_t now = engine::Time::frameCount();
    listener(level, "Late");
    frames(2);
    EXPECT_EQ(journal.of("Late"), (std::vector<std::string>{
                                      "Preloading@" + std::to_string(now),
                                      "Loaded@" + std::to_string(now),
                                      "Started@" + std::to_string(now),
                                      "PostStart@" + std::to_string(now + 1),
                                  }));
}

TEST_F(LevelTest, AListenerThatTakesALockHoldAndThrowsInLoadedDoesNotStallTheSequence) {
    RecordingLevel& level = makeLevel();
    RecordingListener& a = listener(level, "A");
    listener(level, "B");
    // The flag that enable returns is dropped, so the listener has no way to release it later. The
    // level must still start in frame b + 4, just as if no hold had been taken.
    a.onState = [](LevelLoadingContext& context, State s) {
        if (s != State::Loaded) return;
        context.locked.enable();
        throw std::runtime_error("broken listener");
    };
    frames(6);
    EXPECT_EQ(level.started, level.began + 4);
    EXPECT_TRUE(log.contains("broken listener"));
    EXPECT_EQ(journal.of("B").size(), 5u) << "the pass went on with the next listener";
}

TEST_F(LevelTest, AHoldTakenByAnotherListenerIsKeptWhenACallFails) {
    RecordingLevel& level = makeLevel();
    RecordingListener& holder = listener(level, "Holder");
    RecordingListener& failing = listener(level, "Failing");
    // Kept outside the callback so that the hold stays in place after the call and can be released
    // by hand below.
    std::shared_ptr<ReleaseFlag> held;
    holder.onState = [&](LevelLoadingContext& context, State s) {
        if (s == State::Loaded) held = context.locked.enable();
    };
    failing.onState = [](LevelLoadingContext&, State s) {
        if (s == State::Loaded) throw std::runtime_error("fails without a hold of its own");
    };
    // Thirty frames are half a second, far more than the usual five or so, so a start count of 0
    // can only come from the hold.
    frames(30);
    EXPECT_EQ(level.startCount, 0) << "only a hold taken by the failing call is released";
    held->release();
    // Once the hold is gone the sequence goes on from where it waited; three frames are enough to
    // pass Started and PostStart.
    frames(3);
    EXPECT_EQ(level.startCount, 1);
}

TEST_F(LevelTest, AHoldReleasedTwoSecondsLaterDelaysStartedByThatLong) {
    RecordingLevel& level = makeLevel();
    RecordingListener& a = listener(level, "A");
    float loadedAt = -1;
    float startedAt = -1;
    a.onState = [&](LevelLoadingContext& context, State s) {
        // Has to stand before the early return, which leaves for every state but Loaded.
        if (s == State::Started) startedAt = engine::Time::time();
        if (s != State::Loaded) return;
        loadedAt = engine::Time::time();
        std::shared_ptr<ReleaseFlag> hold = context.locked.enable();
        // The delayed call owns a copy of the pointer, so the flag lives until it is released two
        // seconds later.
        a.invoke([hold] { hold->release(); }, 2.f);
    };
    engine.runSeconds(3, 1.f / 60.f);
    // A value of -1 would mean that Started never came within the three seconds.
    ASSERT_GE(startedAt, 0);
    // The tolerance of two and a half frames, about 0.04 s, leaves room for the release and the
    // step to Started to fall on whole frames.
    EXPECT_NEAR(startedAt - loadedAt, 2.f, 2.5f / 60.f);
    EXPECT_EQ(level.startCount, 1);
}

TEST_F(LevelTest, AHoldNeverReleasedWaitsForGoodAndWarnsOnceAfterTenSeconds) {
    RecordingLevel& level = makeLevel();
    RecordingListener& a = listener(level, "A");
    std::shared_ptr<ReleaseFlag> hold;
    a.onState = [&](LevelLoadingContext& context, State s) {
        if (s == State::Loaded) hold = context.locked.enable();
    };
    engine.runSeconds(9.5f, 1.f / 60.f);
    EXPECT_EQ(log.count("for its loading lock"), 0u);
    // Brings the total to 20.5 s, past a second stretch of ten seconds, so a warning that repeated
    // itself would be counted twice.
    engine.runSeconds(11, 1.f / 60.f);
    EXPECT_EQ(log.count("for its loading lock"), 1u);
    EXPECT_EQ(level.startCount, 0);
    EXPECT_EQ(journal.of("A").size(), 3u) << "stopped before Started";
}

TEST_F(LevelTest, AnExceptionInTheStartedPassSkipsTheRestAndPostStartButStillStartsTheLevel) {
    RecordingLevel& level = makeLevel();
    RecordingListener& a = listener(level, "A");
    listener(level, "B");
    // Unlike a failure in the Loaded pass, which costs only the failing call, this one ends the
    // pass. A's fourth entry is the Started call that threw.
    a.onState = [](LevelLoadingContext&, State s) {
        if (s == State::Started) throw std::runtime_error("no start");
    };
    frames(6);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Error starting level"));
    EXPECT_EQ(journal.of("B").size(), 3u) << "B got neither Started nor PostStart";
    EXPECT_EQ(journal.of("A").size(), 4u);
    EXPECT_EQ(level.startCount, 1);
}

TEST_F(LevelTest, ADestroyedListenerIsSkipped) {
    RecordingLevel& level = makeLevel();
    RecordingListener& a = listener(level, "A");
    RecordingListener& b = listener(level, "B");
    // A was registered first, so B is destroyed before its turn in the Loaded pass and keeps two
    // entries: the placeholders and Preloading. After that the reference b is dead, and only the
    // journal is read.
    a.onState = [&](LevelLoadingContext&, State s) {
        if (s == State::Loaded) engine::destroyImmediate(&b.gameObject());
    };
    frames(6);
    EXPECT_EQ(journal.of("B").size(), 2u);
    EXPECT_EQ(level.startCount, 1);
}

TEST_F(LevelTest, TheSequenceRunsOnceWhoeverAsksForIt) {
    RecordingLevel& level = makeLevel();
    listener(level, "A");
    frames(1);
    // Asks for the sequence a second time by hand. If it ran again, A would have ten entries
    // rather than five and the level would start twice.
    level.startTask(level.preload());
    frames(6);
    EXPECT_EQ(journal.of("A").size(), 5u);
    EXPECT_EQ(level.startCount, 1);
}

// ---- finishing ----

class LevelFinishTest : public LevelTest {
  protected:
    // Builds a manager with a recorder beside it, then a level that has finished loading. The
    // level is handed to the manager before its frames run, and the finish listener is added last.
    void SetUp() override {
        LevelTest::SetUp();
        // Created inactive so that the load flag and the recorder's events pointer are in place
        // before any component on it wakes.
        engine::GameObject* managerObject = engine::GameObject::createInactive("GameManager");
        manager = managerObject->addComponent<GameManager>();
        manager->loadLevelOnStart = false;
        managerObject->addComponent<EventRecorder>()->events = &events;
        managerObject->setActive(true);
        frames(1);
        level = &makeLevel();
        manager->level = level;
        frames(6);
        level->finishListeners.addListener([this](bool success) { finishes.push_back(success); });
    }

    GameManager* manager = nullptr;
    RecordingLevel* level = nullptr;
    std::vector<std::string> events;
    // One entry per call of the finish listeners, so a level that finished twice would show two
    // values.
    std::vector<bool> finishes;
};

TEST_F(LevelFinishTest, SuccessShowsTheCompleteScreenAndReportsIt) {
    EXPECT_TRUE(level->finishLevelWithSuccess());
    // The screen and the event are looked at two frames later, not directly after the call.
    frames(2);
    EXPECT_TRUE(level->isFinished());
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_NE(dynamic_cast<UIComplete*>(manager->ui.get()), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"complete 0"});
    EXPECT_EQ(manager->numberOfLevelSuccessesInARow, 1);
}

TEST_F(LevelFinishTest, FailureAfterSuccessReturnsFalseAndSendsNothing) {
    ASSERT_TRUE(level->finishLevelWithSuccess());
    frames(2);
    // Removes the "complete 0" of the success, so that whatever is found afterwards comes from the
    // refused failure. The finishes are left alone and must still hold just the one success.
    events.clear();
    EXPECT_FALSE(level->finishLevelWithFailure());
    frames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_EQ(manager->numberOfLevelFailsInARow, 0);
    EXPECT_FALSE(level->finishLevelWithSuccess()) << "finished once, for good";
}

TEST_F(LevelFinishTest, FailureReportsTheReasonAndNoCompletion) {
    EXPECT_TRUE(level->finishLevelWithFailure());
    frames(2);
    // Made up of "failed", the index 0 and the reason "Level failed".
    EXPECT_EQ(events, std::vector<std::string>{"failed 0 Level failed"});
    EXPECT_EQ(finishes, std::vector<bool>{false});
    EXPECT_EQ(manager->numberOfLevelFailsInARow, 1);
}

TEST_F(LevelFinishTest, ANoOpHandlerFinishesWithoutScreenOrCompletedEvent) {
    // Added to the level's own object before finishing. With it the same success call leaves both
    // the screen and the event out.
    level->gameObject().addComponent<NoOpLevelCompletionHandler>();
    EXPECT_TRUE(level->finishLevelWithSuccess());
    frames(2);
    EXPECT_EQ(manager->ui.get(), nullptr);
    EXPECT_TRUE(events.empty());
}

// Declines to take over the completion and counts whether it is called all the same.
class RefusingHandler : public LevelCompletionHandler {
  public:
    int handled = 0;
    void handleCompletion(Level*) override { ++handled; }
    bool allowInterceptingCompletion() override { return false; }
};

TEST_F(LevelFinishTest, AHandlerThatRefusesToInterceptLeadsToTheCompleteScreen) {
    auto* handler = level->gameObject().addComponent<RefusingHandler>();
    // The refusal must leave the level as if it had no handler: handled stays 0 and the ordinary
    // screen comes up.
    level->finishLevelWithSuccess();
    frames(2);
    EXPECT_EQ(handler->handled, 0);
    EXPECT_NE(dynamic_cast<UIComplete*>(manager->ui.get()), nullptr);
}

TEST_F(LevelFinishTest, FailureAfterADelayOfGameTime) {
    // Looked at after 0.4 s and again after 0.6 s, which leaves six frames on either side of the
    // 0.5 s delay.
    level->finishLevelWithFailureAfterDelay(0.5f);
    engine.runSeconds(0.4f, 1.f / 60.f);
    // Reads the field and not isFinished(), because the latter also answers true for a level that
    // is merely on its way to finishing.
    EXPECT_FALSE(level->finished);
    engine.runSeconds(0.2f, 1.f / 60.f);
    EXPECT_TRUE(level->finished);
}

// Needs no fixture: no frame is run, so the loading sequence and its templates play no part, and
// the answers come straight from the fields set here.
TEST(LevelStateTest, SpecialAndFinishedAnswers) {
    engine::LogCapture log;
    engine::Engine engine;
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    level->isSpecialLevel = true;
    EXPECT_FALSE(level->isSpecial()) << "whatever isSpecialLevel holds";
    EXPECT_FALSE(level->isFinished());
    // Sets only the transition mark. isFinished() accepts either the mark or the field, while
    // finished itself stays false.
    level->setTransitioningToFinish(true);
    EXPECT_TRUE(level->isFinished()) << "a cut scene about to finish it";
    EXPECT_FALSE(level->finished);
    EXPECT_EQ(level->getDisplayLevelIndex(), 0) << "no definition";
    LevelDefinition* definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
    // With a definition the index shown is its playableGlobalLevelIndex, here 17, in place of the
    // fallback 0.
    definition->playableGlobalLevelIndex = 17;
    level->setLevelDefinition(definition);
    EXPECT_EQ(level->getDisplayLevelIndex(), 17);
}

}  // namespace
