/*
 * Runs a GameManager and a TouchTimestampMonitor in one bare engine and checks what the monitor
 * records for injected taps. Each touch should stamp the current engine time and note whether the
 * manager's ui was a UIGameplay at that moment. The tests change game->ui between taps, so the
 * flag must be worked out afresh for each one.
 */
#include "game/guidepoints/TouchTimestampMonitor.h"

#include <gtest/gtest.h>

#include "engine/input/input_injector.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "game/ui/IKGameplayUI.h"
#include "game/ui/UIGameplay.h"

namespace {

class TouchTimestampMonitorTest : public ::testing::Test {
  protected:
    TouchTimestampMonitorTest() {
        game = engine::GameObject::create("Game")->addComponent<GameManager>();
        game->loadLevelOnStart = false;
        monitor = engine::GameObject::create("Monitor")->addComponent<TouchTimestampMonitor>();
    }
    void touchInFrame() {
        // The tap has to be queued before the step, because that step is the frame in which the
        // monitor can see it.
        engine::InputInjector::tap(0, {100, 100});
        engine.step(0.5f);
    }

    // Declared ahead of the pointers so that it is already running when the constructor body
    // creates the objects.
    engine::Engine engine;
    GameManager* game = nullptr;
    TouchTimestampMonitor* monitor = nullptr;
};

TEST_F(TouchTimestampMonitorTest, StampsEachTouchAndWhetherTheGameplayScreenWasShown) {
    engine.step(0.5f);
    EXPECT_FLOAT_EQ(monitor->lastTouchTimestamp, 0) << "no touch yet";
    touchInFrame();
    EXPECT_FLOAT_EQ(monitor->lastTouchTimestamp, engine::Time::time());
    EXPECT_FALSE(monitor->isTouchDuringGameplay) << "no screen";

    game->ui = engine::GameObject::create("Gameplay")->addComponent<UIGameplay>();
    touchInFrame();
    EXPECT_TRUE(monitor->isTouchDuringGameplay);

    game->ui = engine::GameObject::create("Hud")->addComponent<IKGameplayUI>();
    touchInFrame();
    EXPECT_FALSE(monitor->isTouchDuringGameplay) << "another screen";
}

}  // namespace
