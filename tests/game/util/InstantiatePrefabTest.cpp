/*
 * Checks that a component creates a copy of its prefab under a given parent and gives it the local
 * placement of the component's own object.
 */
#include "game/util/InstantiatePrefab.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

TEST(InstantiatePrefabTest, PlacesTheCopyUnderTheParentAsItsOwnObjectIsPlaced) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::create("Parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    engine::GameObject* holder = engine::GameObject::create("Holder");
    // The spawn point sits under another object than the target parent, so the copy can only get
    // there through the parent field.
    engine::GameObject* spawnPoint = engine::GameObject::create("SpawnPoint", &holder->transform());
    spawnPoint->transform().setLocalPosition({0, 2, 0});
    spawnPoint->transform().setLocalScale({2, 2, 2});
    auto* component = spawnPoint->addComponent<InstantiatePrefab>();
    component->prefab = engine::AssetRef<engine::GameObject>("tests/assets/spark");
    component->parent = &parent->transform();

    component->instantiate();
    ASSERT_EQ(parent->transform().childCount(), 1);
    const engine::Transform& copy = *parent->transform().getChild(0);
    EXPECT_EQ(copy.gameObject().name(), "Spark(Clone)");
    // The local values carry over unchanged. The parent's quarter turn about y does not affect an
    // offset along y, so the world position is (10, 0, 0) + (0, 2, 0).
    EXPECT_EQ(copy.localPosition(), engine::Vector3(0, 2, 0));
    EXPECT_EQ(copy.position(), engine::Vector3(10, 2, 0));
    EXPECT_EQ(copy.localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(copy.localRotation(), engine::Quaternion::identity());
    EXPECT_TRUE(log.texts().empty()) << ::testing::PrintToString(log.texts());
    // Resources is static, so the loaded prefab is released here instead of staying for a later
    // test.
    engine::Resources::unloadAll();
}

}  // namespace
