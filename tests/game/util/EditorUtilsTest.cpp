/*
 * Checks two helpers for editing the scene: one empties an object of its children immediately, the
 * other yields no object when called in the running game.
 */
#include "game/util/EditorUtils.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace {

// There are three direct children and one grandchild. Several siblings matter because the child
// list shrinks while it is being emptied.
TEST(EditorUtilsTest, RemoveAllChildrenLeavesNoneAtOnce) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::create("Parent");
    engine::GameObject* first = engine::GameObject::create("a", &parent->transform());
    engine::GameObject::create("b", &parent->transform());
    engine::GameObject::create("c", &first->transform());
    engine::GameObject::create("d", &parent->transform());
    // A handle turns false once its object is destroyed, where a raw pointer would dangle. No
    // frame runs before the check.
    const engine::Handle<engine::GameObject> watched = first;
    EditorUtils::removeAllChildren(&parent->transform());
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_FALSE(watched) << "destroyed, not at the end of the frame";
}

TEST(EditorUtilsTest, EditorInstantiationGivesNoObjectInTheGame) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* prefab = engine::GameObject::create("Prefab");
    EXPECT_EQ(EditorUtils::instantiatePrefab(*prefab, nullptr), nullptr);
}

}  // namespace
