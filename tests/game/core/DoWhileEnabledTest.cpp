/*
 * Checks when an activity counts as running: while it is enabled, and, if the touch rule is on,
 * only while a finger moves or shortly after. The main fixture sends touches through a level's hub
 * to a component that reports each change, and steps time by 0.05 s. A recording subclass captures
 * the raw setPaused calls and can throw from them. The second fixture has no level or hub, for
 * cases that need no touch and for the error when the rule finds no hub.
 */
#include "game/core/DoWhileEnabled.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/EventWhileEnabled.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"

namespace {

using engine::TouchPhase;

// Records every setPaused call; can be told to fail.
class RecordingActivity : public DoWhileEnabled {
    PP_TYPE_INLINE(RecordingActivity, DoWhileEnabled)
  public:
    std::vector<bool> paused;
    bool fail = false;

  protected:
    void setPaused(bool b) override {
        // Recorded before the throw, so a failing call leaves its entry as well.
        paused.push_back(b);
        if (fail) throw std::runtime_error("no sound device");
    }
};

// A level with its touch hub and one EventWhileEnabled below it that runs only while the touch moves.
class DoWhileEnabledTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.05f;

    DoWhileEnabledTest() {
        // Built inactive so that the hub, the touch rule and the listener are all in place when
        // the level is activated.
        engine::GameObject* levelObject = engine::GameObject::createInactive("Level");
        hub = engine::GameObject::create("Hub", &levelObject->transform())
                  ->addComponent<Vimbel::InputManager>();
        levelObject->addComponent<Level>();
        engine::GameObject* player = engine::GameObject::create("Player", &levelObject->transform());
        events = player->addComponent<EventWhileEnabled>();
        events->onlyWhenTouchMoving = true;
        events->listeners.addListener([this](bool running) { reported.push_back(running); });
        levelObject->setActive(true);
        engine.step(kDt);  // starts: subscribes to the hub
    }

    void touch(TouchPhase phase, float x) { hub->handleTouch(0, {x, 100}, phase); }
    // One frame with a movement of the held finger before it.
    void dragFrame() {
        // The position carries over between calls, so every call is a real movement of 10 and the
        // lift can use the last place.
        x_ += 10;
        touch(TouchPhase::Moved, x_);
        engine.step(kDt);
    }
    // Two equal reports in a row would mean a change was announced that did not happen. Starting
    // at 1 also makes an empty or single-entry list pass.
    void expectAlternating() const {
        for (size_t i = 1; i < reported.size(); ++i)
            EXPECT_NE(reported[i], reported[i - 1]) << "report " << i;
    }

    // Declared before the engine, which reports the last pause while it tears the scene down.
    std::vector<bool> reported;
    engine::LogCapture log;
    engine::Engine engine;
    Vimbel::InputManager* hub = nullptr;
    EventWhileEnabled* events = nullptr;
    float x_ = 0;
};

TEST_F(DoWhileEnabledTest, ADragMovingEveryFrameKeepsItRunningAndLiftingPausesAtOnce) {
    // With the rule on, starting alone does not run the activity and sends no report.
    EXPECT_TRUE(reported.empty());
    touch(TouchPhase::Began, 0);
    for (int i = 0; i < 20; ++i) {
        dragFrame();
        EXPECT_TRUE(events->isPlaying) << "frame " << i;
    }
    // Twenty movements over one second give a single report, because staying in the same state is
    // not announced again.
    EXPECT_EQ(reported, (std::vector<bool>{true}));
    touch(TouchPhase::Ended, x_);
    // No frame is stepped after the lift, so the pause has to come from handling the touch itself.
    EXPECT_FALSE(events->isPlaying) << "paused in the frame of the lift";
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(DoWhileEnabledTest, AFingerHeldStillPausesItJustAfterTheGraceTime) {
    touch(TouchPhase::Began, 0);
    dragFrame();
    dragFrame();
    const float lastMove = events->lastTouchMovedTimestamp;
    // The limit of two seconds ends the loop even if the pause never comes; the checks below then
    // fail and the test does not hang.
    while (events->isPlaying && engine::Time::time() < lastMove + 2)
        engine.step(kDt);
    const float pausedAt = engine::Time::time();
    EXPECT_GT(pausedAt - lastMove, events->additionalTimeWhenMoving);
    // The grace time is checked once per frame, so the pause may come up to one step late. The
    // small extra allows for float rounding.
    EXPECT_LE(pausedAt - lastMove, events->additionalTimeWhenMoving + kDt + 1e-4f);

    dragFrame();
    EXPECT_TRUE(events->isPlaying) << "the next movement runs it again";
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
    expectAlternating();
}

TEST_F(DoWhileEnabledTest, DisablingPausesAndMovementsWhileDisabledDoNotRunIt) {
    touch(TouchPhase::Began, 0);
    dragFrame();
    events->setEnabled(false);
    // The finger is still down and moving, yet a disabled component must neither run nor report.
    dragFrame();
    EXPECT_FALSE(events->isPlaying);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(DoWhileEnabledTest, SwitchingTheTouchRuleOnAfterStartStaysPaused) {
    events->onlyWhenTouchMoving = false;
    // The field already holds false, so this shows that the setter applies the rule even when the
    // value does not change.
    events->setOnlyWhenTouchMoving(false);
    EXPECT_TRUE(events->isPlaying);
    events->setOnlyWhenTouchMoving(true);
    EXPECT_FALSE(events->isPlaying);
    // This one was started without the rule, so it never listened to the hub.
    engine::GameObject* object = engine::GameObject::create("Late", &hub->transform());
    auto* late = object->addComponent<EventWhileEnabled>();
    engine.step(kDt);
    // It was running without the rule, so switching it on pauses it, and the movements below
    // cannot start it again.
    late->setOnlyWhenTouchMoving(true);
    touch(TouchPhase::Began, 0);
    for (int i = 0; i < 5; ++i)
        dragFrame();
    EXPECT_FALSE(late->isPlaying);
}

TEST_F(DoWhileEnabledTest, WithBoundsOnlyADragThatBeginsInsideStartsIt) {
    engine::GameObject* object = engine::GameObject::createInactive("Zone", &hub->transform());
    object->transform().setPosition({0, 0, 0});
    // The region is centred on the origin with scale 2; the test treats x = 5 as outside it and x
    // = 0.5 as inside.
    object->transform().setLocalScale({2, 2, 2});
    engine::GameObject* dragged = engine::GameObject::create("Dragged");
    dragged->transform().setPosition({5, 0, 0});
    auto* zone = object->addComponent<RecordingActivity>();
    zone->onlyWhenTouchMoving = true;
    zone->movedTransform = &dragged->transform();
    zone->restrictToBounds = &object->transform();
    object->setActive(true);
    engine.step(kDt);

    // The finger goes down while the dragged object is outside. What counts is where the object is
    // during a movement, so the same touch can start the activity later.
    touch(TouchPhase::Began, 0);
    dragFrame();
    EXPECT_FALSE(zone->isPlaying) << "outside the region";
    dragged->transform().setPosition({0.5f, 0, 0});
    dragFrame();
    EXPECT_TRUE(zone->isPlaying);
    dragged->transform().setPosition({5, 0, 0});
    dragFrame();
    EXPECT_TRUE(zone->isPlaying) << "leaving the region does not stop a drag that counts";
    touch(TouchPhase::Ended, x_);
    EXPECT_FALSE(zone->isPlaying);
}

class DoWhileEnabledWithoutTouchTest : public ::testing::Test {
  protected:
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(DoWhileEnabledWithoutTouchTest, RunsExactlyWhileEnabled) {
    auto* activity = engine::GameObject::create("Activity")->addComponent<RecordingActivity>();
    // It already runs since it was created, so this adds no entry, and neither does stopping it
    // again after the disable. The recorded values are pause flags, so false means running.
    activity->setPlaying(true);
    activity->setEnabled(false);
    activity->setPlaying(false);
    EXPECT_EQ(activity->paused, (std::vector<bool>{false, true}));
}

TEST_F(DoWhileEnabledWithoutTouchTest, ASubclassErrorIsLoggedAndTheStateStays) {
    engine::GameObject* object = engine::GameObject::createInactive("Noisy");
    auto* activity = object->addComponent<RecordingActivity>();
    // Set while the object is inactive, so the very first start throws. The error is logged and
    // isPlaying stays true; it is not rolled back.
    activity->fail = true;
    object->setActive(true);
    EXPECT_TRUE(activity->isPlaying);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "no sound device"));
}

TEST_F(DoWhileEnabledWithoutTouchTest, TheTouchRuleOutsideAnyLevelIsAConfigurationError) {
    engine::GameObject* object = engine::GameObject::createInactive("Stray");
    object->addComponent<EventWhileEnabled>()->onlyWhenTouchMoving = true;
    object->setActive(true);
    engine.step(1.f / 60);
    // The message names the object, so the misplaced component can be found in the scene.
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Stray"));
}

}  // namespace
