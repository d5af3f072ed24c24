/*
 * Checks two components that move a transform to a new parent as soon as they wake on an active
 * object; no frame is run. SetLevelParent puts its child under a level, falling back to the one
 * held by the GameManager, and SetSceneParent makes its own object a sibling of the level above
 * it. Without a level, both leave the hierarchy as it was.
 */
#include "game/core/LevelParentingBehaviours.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"

namespace {

using engine::GameObject;

class LevelParentingBehavioursTest : public ::testing::Test {
  protected:
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(LevelParentingBehavioursTest, SetLevelParentOutsideAnyLevelMovesTheChildUnderTheManagersLevel) {
    GameManager* manager = GameObject::create("GameManager")->addComponent<GameManager>();
    GameObject* levelObject = GameObject::create("Level");
    manager->level = levelObject->addComponent<Level>();
    GameObject* child = GameObject::create("Child");
    child->transform().setPosition({1, 2, 3});
    // Created inactive so that child can be assigned before the component wakes; on an active
    // object it would run inside addComponent(), with the field still unset.
    GameObject* holder = GameObject::createInactive("Holder");
    holder->addComponent<SetLevelParent>()->child = &child->transform();
    holder->setActive(true);
    EXPECT_EQ(child->transform().parent(), &levelObject->transform());
    EXPECT_EQ(child->transform().position(), engine::Vector3(1, 2, 3));
    // Only the assigned child moves; the object carrying the component stays a root.
    EXPECT_EQ(holder->transform().parent(), nullptr);
}

TEST_F(LevelParentingBehavioursTest, SetLevelParentWithoutAnyLevelDoesNothing) {
    GameObject* holder = GameObject::create("Holder");
    holder->addComponent<SetLevelParent>();
    EXPECT_EQ(holder->transform().parent(), nullptr);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

TEST_F(LevelParentingBehavioursTest, SetSceneParentSitsBesideTheLevelOrLogsWithoutOne) {
    GameObject* world = GameObject::create("World");
    GameObject* levelObject = GameObject::create("Level", &world->transform());
    levelObject->addComponent<Level>();
    GameObject* inside = GameObject::create("Inside", &levelObject->transform());
    inside->addComponent<SetSceneParent>();
    // The new parent is the level's own parent, so the object is no longer below the level.
    EXPECT_EQ(inside->transform().parent(), &world->transform());

    GameObject* box = GameObject::create("Box");
    GameObject* stray = GameObject::create("Stray", &box->transform());
    stray->addComponent<SetSceneParent>();
    // A parent that is not a level does not count: the object stays in its box and the miss is
    // logged once.
    EXPECT_EQ(stray->transform().parent(), &box->transform());
    EXPECT_EQ(log.count("SetSceneParent on Stray has no Level above it"), 1u);
}

}  // namespace
