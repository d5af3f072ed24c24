/*
 * Checks that the manager's global instance follows the component's life: none before it wakes,
 * the component itself while it lives, and none again after its object is destroyed.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

TEST(GameManagerTest, InstanceIsSetWhenItWakesAndReadsNoneOnceDestroyed) {
    engine::LogCapture log;
    engine::Engine engine;
    EXPECT_EQ(GameManager::Instance(), nullptr);
    engine::GameObject* inactive = engine::GameObject::createInactive("GameManager");
    GameManager* manager = inactive->addComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), nullptr) << "not awake yet";
    inactive->setActive(true);
    EXPECT_EQ(GameManager::Instance(), manager);
    engine::destroy(inactive);
    // A whole frame passes before the last check, so the test does not depend on destroy taking
    // effect at once.
    engine.step(0.02f);
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

}  // namespace
