/*
 * Checks a component that, whenever it is enabled, compares the manager's number of failures in a
 * row with its threshold and calls its listeners if the number has reached it. The manager exists
 * before any watcher, and switching the watcher off and on again causes each further comparison.
 */
#include "game/core/TriggerEventOnLevelFailCount.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"

namespace {

class TriggerEventOnLevelFailCountTest : public ::testing::Test {
  protected:
    TriggerEventOnLevelFailCountTest() {
        engine::GameObject* object = engine::GameObject::createInactive("Game");
        manager = object->addComponent<GameManager>();
        manager->loadLevelOnStart = false;
        object->setActive(true);
    }
    TriggerEventOnLevelFailCount* watcher(int threshold) {
        // Kept inactive until threshold and listener are in place, because setActive(true) causes
        // the first enabling and that one has to be counted too.
        engine::GameObject* object = engine::GameObject::createInactive("Hint");
        auto* w = object->addComponent<TriggerEventOnLevelFailCount>();
        w->numberOfLevelFailsInARow = threshold;
        w->listeners.addListener([this] { ++fired; });
        object->setActive(true);
        return w;
    }

    engine::LogCapture log;
    engine::Engine engine;
    GameManager* manager = nullptr;
    int fired = 0;
};

TEST_F(TriggerEventOnLevelFailCountTest, FiresAtEachEnablingOnceTheFailuresInARowReachTheThreshold) {
    TriggerEventOnLevelFailCount* w = watcher(2);
    EXPECT_EQ(fired, 0);
    manager->numberOfLevelFailsInARow = 2;
    w->setEnabled(false);
    w->setEnabled(true);
    EXPECT_EQ(fired, 1);
    w->setEnabled(false);
    w->setEnabled(true);
    EXPECT_EQ(fired, 2);
}

TEST_F(TriggerEventOnLevelFailCountTest, TheDefaultThresholdFiresAtEveryEnabling) {
    // A count of 0 already reaches a threshold of 0, so the activation in watcher() fires once and
    // the enabling below a second time.
    TriggerEventOnLevelFailCount* w = watcher(0);
    w->setEnabled(false);
    w->setEnabled(true);
    EXPECT_EQ(fired, 2);
}

}  // namespace
