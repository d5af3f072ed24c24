/*
 * Checks where a new object goes when it is created with a null parent: under the level held by
 * the game manager, or at the scene root when there is no level or no manager. The null parent is
 * logged as an error even when the level takes its place.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/util/PrefabUtils.h"

namespace {

class PrefabUtilsLevelParentTest : public ::testing::Test {
  protected:
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(PrefabUtilsLevelParentTest, ParentlessObjectsGoUnderTheLoadedLevel) {
    engine::GameObject* game = engine::GameObject::createInactive("Game");
    GameManager* manager = game->addComponent<GameManager>();
    // Must be set before the object wakes, so that the manager does not load a level of its own
    // and the test decides what the level is.
    manager->loadLevelOnStart = false;
    game->setActive(true);
    engine::GameObject* levelObject = engine::GameObject::create("Level");
    // The level is assigned by hand; this field is where the parent comes from.
    manager->level = levelObject->addComponent<Level>();

    engine::GameObject* helper = PrefabUtils::newGameObject(nullptr, "Helper");
    EXPECT_EQ(helper->transform().parent(), &levelObject->transform());
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "NewGameObject parent is null!"));
}

TEST_F(PrefabUtilsLevelParentTest, WithNoLevelLoadedTheyGoToTheSceneRoot) {
    engine::GameObject* game = engine::GameObject::createInactive("Game");
    game->addComponent<GameManager>()->loadLevelOnStart = false;
    game->setActive(true);
    engine::GameObject* helper = PrefabUtils::newGameObject(nullptr, "Helper");
    EXPECT_EQ(helper->transform().parent(), nullptr);
    EXPECT_EQ(log.count("NewGameObject parent is null!"), 1u);

    // Destroyed at once, so the next call already runs without a manager.
    engine::destroyImmediate(game);
    EXPECT_EQ(PrefabUtils::newGameObject(nullptr, "Orphan")->transform().parent(), nullptr)
        << "nor any manager";
}

}  // namespace
