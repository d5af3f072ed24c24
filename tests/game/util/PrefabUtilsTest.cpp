/*
 * Exercises helpers that create, copy and destroy scene objects. Most tests build a small scene,
 * call one helper and check the parent, placement and name of the result. A missing parent is
 * reported in the log and replaced by the one from the default parent provider, or by the scene
 * root if that gives null. The provider is shared static state, so the fixture clears it after
 * each test.
 */
#include "game/util/PrefabUtils.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/util/EmptyComponent.h"

namespace {

class PrefabUtilsTest : public ::testing::Test {
  protected:
    // This body runs before the members are destroyed, so a provider that captured an object of
    // this scene is gone before the engine is.
    ~PrefabUtilsTest() override { PrefabUtils::setDefaultParentProvider(nullptr); }
    // Declared before the engine and so destroyed after it, which keeps the capture alive through
    // the engine's teardown.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(PrefabUtilsTest, NewObjectsSitAtTheParentsPoseWithUnitScale) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    parent->transform().setPosition({1, 2, 3});
    // The parent's scale of 2 shows that the child's unit scale is local; the parent's scale is
    // not cancelled out in it.
    parent->transform().setLocalScale({2, 2, 2});
    engine::GameObject* child = PrefabUtils::newGameObject(&parent->transform(), "Child");
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_EQ(child->transform().position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(child->transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(PrefabUtilsTest, AnEmptyNameNamesTheObjectAfterTheComponentType) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    EXPECT_EQ(
        PrefabUtils::newGameObjectWithComponent<EmptyComponent>(&parent->transform())->gameObject().name(),
        "EmptyComponent");
    EXPECT_EQ(PrefabUtils::newGameObjectWithComponent<EmptyComponent>(&parent->transform(), "Named")->name(),
              "Named");
}

TEST_F(PrefabUtilsTest, WithoutParentOrDefaultParentItLogsAndUsesTheSceneRoot) {
    // A provider is installed here but yields null, which must lead to the scene root and not to a
    // crash.
    PrefabUtils::setDefaultParentProvider([] { return static_cast<engine::Transform*>(nullptr); });
    engine::GameObject* object = PrefabUtils::newGameObject(nullptr, "Loose");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->transform().parent(), nullptr);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "NewGameObject parent is null!"));
}

TEST_F(PrefabUtilsTest, WithoutParentItLogsAndUsesTheDefaultParent) {
    engine::GameObject* level = engine::GameObject::create("Level");
    PrefabUtils::setDefaultParentProvider([level] { return &level->transform(); });
    engine::GameObject* object = PrefabUtils::newGameObject(nullptr, "Helper");
    EXPECT_EQ(object->transform().parent(), &level->transform());
    // The error is logged even though a default parent was found, and just once per call.
    EXPECT_EQ(log.count("NewGameObject parent is null!"), 1u);
}

TEST_F(PrefabUtilsTest, InstantiatePrefabKeepsTheTemplatesLocalPlacement) {
    engine::GameObject* prefab = engine::GameObject::create("Prefab");
    prefab->transform().setLocalPosition({0, 1, 0});
    prefab->addComponent<EmptyComponent>();
    engine::GameObject* parent = engine::GameObject::create("Parent");
    // The copy's local position stays (0, 1, 0), so under this parent it stands at (5, 1, 0) in
    // the world.
    parent->transform().setPosition({5, 0, 0});
    engine::GameObject* copy = PrefabUtils::instantiatePrefab(*prefab, &parent->transform());
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().localPosition(), (engine::Vector3{0, 1, 0}));
    // Given a component, the helper copies the whole object and returns the matching component of
    // the copy. A null parent is accepted here.
    EmptyComponent* component =
        PrefabUtils::instantiatePrefab(*prefab->getComponent<EmptyComponent>(), nullptr);
    ASSERT_NE(component, nullptr);
    EXPECT_NE(&component->gameObject(), prefab);

    // The handle turns false once its object is gone, whereas the raw pointer could not be tested
    // after that.
    const engine::Handle<engine::GameObject> watched = copy;
    PrefabUtils::destroy(copy);
    EXPECT_TRUE(watched) << "destroyed at the end of the frame";
    engine.step(1.f / 60);
    EXPECT_FALSE(watched);
}

}  // namespace
